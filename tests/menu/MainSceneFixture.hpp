#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameConstant.hpp"
#include "menu/MainScene.hpp"
#include "menu/PopupFixture.hpp"
#include "menu/PopupManager.hpp"
#include "menu/PopupUnlockSkin.hpp"

namespace velspan::testing {

// The shipped main-menu scene (its popups expanded from assets/templates) built into the test's
// runtime over the shipped catalogues, with the model as each test sets it before Open().
// Every popup request is recorded with the frame it came in.
class MainSceneFixture : public PopupFixture {
protected:
    struct Request {
        int frame;
        PopupType type;
    };

    void SetUp() override {
        PopupFixture::SetUp();
        MainModel::LoadUserInfo();
        MainModel::justOpenApp = false;
        MainController::openPopupEvent.Add(this, 7, [this](PopupType t, std::optional<std::string>) {
            requests.push_back({frame, t});
        });
    }
    void TearDown() override {
        MainController::openPopupEvent.Remove(this, 7);
        PopupFixture::TearDown();
    }

    // Builds the menu and runs its first frame.
    void Open() {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(VELSPAN_SOURCE_DIR) + "/assets/templates")) {
            const std::string name = entry.path().stem().string();
            if (name.starts_with("popup-") || name == "skin-carousel")
                runtime.SceneContext().Templates().Add(name, nlohmann::json::parse(ReadAsset("templates/" + name + ".json")));
        }
        std::vector<std::string> errors;
        auto file = engine::SceneFile::Parse(ReadAsset("scenes/Main.json"), "Main", errors);
        ASSERT_TRUE(file) << (errors.empty() ? "" : errors.front());
        ASSERT_TRUE(file->ExpandInstances(runtime.SceneContext(), errors)) << (errors.empty() ? "" : errors.front());
        ASSERT_TRUE(file->BuildInto(runtime.ActiveScene(), nullptr, runtime.SceneContext(), &built));
        menu = runtime.FindObjectOfType<MainScene>();
        manager = runtime.FindObjectOfType<PopupManager>();
        ASSERT_TRUE(menu && manager);
        Step(1);
    }
    // Leaves the menu (as a scene load does): everything it built goes.
    void Close() {
        for (engine::Object* o : built) runtime.Destroy(o);
        built.clear();
        Step(1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i, ++frame) Frames(1);
    }
    std::vector<PopupType> Types() const {
        std::vector<PopupType> out;
        for (const Request& r : requests) out.push_back(r.type);
        return out;
    }
    engine::Object* Child(const char* path) const { return menu->m_objComplete->Find(path); }
    engine::Button* ButtonOf(engine::Object* o) const { return o ? o->GetComponent<engine::Button>() : nullptr; }
    std::string Text(engine::Object* o) const {
        auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
        return label ? label->GetText() : "<none>";
    }

    MainScene* menu = nullptr;
    PopupManager* manager = nullptr;
    std::vector<Request> requests;
    std::vector<engine::Object*> built;
    int frame = 0;
};

}  // namespace velspan::testing
