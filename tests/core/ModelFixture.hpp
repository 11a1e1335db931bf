#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameStatics.hpp"
#include "core/MainModel.hpp"
#include "engine/prefs/PreferenceStore.hpp"

namespace velspan::testing {

// A model on compiled defaults bound to a preference file of its own, with every game static
// reset before and after (ResetGameStatics). Restart() is a new process for the model: its
// statics fresh, the file read again from disk, the player state loaded.
class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        m_dir = std::filesystem::temp_directory_path() /
                ("velspan-model-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_dir);
        ResetGameStatics();
        OpenStore();
    }
    void TearDown() override {
        m_scope.reset();
        m_prefs.reset();
        ResetGameStatics();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    void Restart() {
        MainModel::Reset();
        OpenStore();
        MainModel::LoadUserInfo();
    }

    engine::PreferenceStore& Prefs() { return *m_prefs; }

private:
    void OpenStore() {
        m_scope.reset();
        m_prefs = std::make_unique<engine::PreferenceStore>(m_dir / "prefs.json");
        m_scope = std::make_unique<MainModelPrefsScope>(*m_prefs);
    }

    std::filesystem::path m_dir;
    std::unique_ptr<engine::PreferenceStore> m_prefs;
    std::unique_ptr<MainModelPrefsScope> m_scope;
};

}  // namespace velspan::testing
