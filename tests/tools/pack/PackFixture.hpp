#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/ComponentRegistration.hpp"
#include "core/GameAssetManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Runtime.hpp"
#include "pack/BuildCommand.hpp"

namespace pack_test {

// A copy of the shipped asset tree to edit, `velspan-pack build` run on it in-process, and a game
// runtime that loads what the build wrote, as the game does at start-up.
class PackFixture : public ::testing::Test {
public:
    PackFixture() {
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("velspan-pack-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        assets = root / "assets";
        out = root / "out";
        std::filesystem::copy(std::filesystem::path(VELSPAN_SOURCE_DIR) / "assets", assets,
                              std::filesystem::copy_options::recursive);
        m_previousDir = velspan::GameAssetManager::ResourceDir();
        velspan::RegisterAllComponents(runtime.Registry());
    }
    ~PackFixture() override {
        velspan::GameAssetManager::SetResourceDir(m_previousDir);
        velspan::GameAssetManager::SetDecryptOnWorker(true);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assets / path).parent_path());
        std::ofstream(assets / path, std::ios::binary) << text;
    }
    // Runs the build; its exit status, with what it logged in log.
    int Build() {
        const std::vector<std::string> args = {"--assets", assets.string(), "--out", out.string()};
        engine::Log::CaptureBegin();
        const int status = pack::RunBuild(args);
        log = engine::Log::CaptureEnd();
        return status;
    }
    // Loads the built containers as the game's start-up does; the loader, or null when it failed.
    velspan::GameAssetManager* LoadBuilt() {
        velspan::GameAssetManager::SetResourceDir(out);
        velspan::GameAssetManager::SetDecryptOnWorker(false);
        auto* manager = runtime.CreateObject("GameAssetManager")->AddComponent<velspan::GameAssetManager>();
        for (int i = 0; i < 240 && !manager->IsLoaded() && !manager->HasFailed(); ++i) runtime.Frame(1.0 / 60.0);
        return manager->IsLoaded() ? manager : nullptr;
    }

    std::filesystem::path root;
    std::filesystem::path assets;  // the edited copy of the asset tree
    std::filesystem::path out;     // where the build writes
    std::string log;
    engine::Runtime runtime;
    engine::RuntimeScope scope{runtime};

private:
    std::filesystem::path m_previousDir;
};

}  // namespace pack_test
