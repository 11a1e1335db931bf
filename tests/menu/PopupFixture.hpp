#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/ComponentRegistration.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "engine/log/Log.hpp"
#include "engine/random/Random.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "engine/ui/Button.hpp"
#include "menu/PopupStore.hpp"
#include "services/AdsManager.hpp"
#include "services/ServicesFixture.hpp"

namespace velspan::testing {

inline std::string ReadAsset(const std::string& relative) {
    std::ifstream in(std::string(VELSPAN_SOURCE_DIR) + "/assets/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The menu's popups as the game ships them: the shipped catalogues loaded into the model, the
// popup templates built from assets/templates into the test's scene, device services with a
// rewarded video of 1 s, a seeded random source and the manual clock of ServicesFixture.
class PopupFixture : public ServicesFixture {
protected:
    static constexpr int VIDEO_FRAMES = 60 + 70;  // a 1 s video to its close, and the late-reward wait

    void SetUp() override {
        ServicesFixture::SetUp();
        m_skeletons.LoadFolder(std::string(VELSPAN_SOURCE_DIR) + "/assets/skeletons");
        RegisterAllComponents(runtime.Registry());
        MainModel::LoadConfig(ReadAsset("catalogues/store.json"), ReadAsset("catalogues/skins.json"));
        PopupStore::m_openRescueSkin = false;
    }
    void TearDown() override {
        PopupStore::m_openRescueSkin = false;
        ServicesFixture::TearDown();
    }

    // A popup template built into the scene, inactive until shown.
    engine::Object* Build(const std::string& name) {
        std::vector<std::string> errors;
        auto file = engine::SceneFile::Parse(ReadAsset("templates/" + name + ".json"), name, errors);
        EXPECT_TRUE(file) << (errors.empty() ? "" : errors.front());
        if (!file) return nullptr;
        std::vector<engine::Object*> built;
        EXPECT_TRUE(file->BuildInto(runtime.ActiveScene(), nullptr, runtime.SceneContext(), &built));
        if (built.empty()) return nullptr;
        built.front()->SetActive(false);
        return built.front();
    }

    AdsManager& StartAds(const std::string& outcome = "rewarded") {
        StartServices({"ads.length=1", "ads.video=" + outcome, "ads.impression=none"});
        return *runtime.CreateObject("AdsManager")->AddComponent<AdsManager>();
    }

    // A tap as the player makes it: only on a button that is shown and interactable.
    static bool Tap(engine::Button* button) {
        if (!button || !button->GetObject().IsActiveInHierarchy() || !button->IsInteractable()) return false;
        button->onClick.Raise();
        return true;
    }
    static bool Shown(const engine::Object* o) { return o && o->IsActiveInHierarchy(); }
    template <class C>
    static bool Shown(const engine::Handle<C>& h) {
        if constexpr (std::is_same_v<C, engine::Object>) return Shown(h.Get());
        else return h && Shown(&h->GetObject());
    }

    engine::SkeletonDataLibrary m_skeletons;
    engine::SkeletonDataLibrary::Binder m_skeletonBinder{m_skeletons};
    engine::Random m_random{7};
    engine::RandomScope m_randomScope{m_random};
};

}  // namespace velspan::testing
