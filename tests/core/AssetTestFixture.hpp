/*
 * Gives the asset tests a private resource folder, small containers to put in it and a runtime
 * stepped by hand. A test writes containers as encrypted text, adds a manager to a new object,
 * then advances frames until the manager reports that it has loaded. The resource folder, the
 * decrypt-on-worker switch and the game statics are shared by the whole process, so the
 * constructor sets them and the destructor resets them. Two of these fixtures must therefore not
 * be alive at once.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/ComponentRegistration.hpp"
#include "app/GameStatics.hpp"
#include "core/AssetContainer.hpp"
#include "core/DecodeString.hpp"
#include "core/GameAssetManager.hpp"
#include "core/GameConstant.hpp"
#include "engine/crypto/PayloadCipher.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"

namespace asset_test {

// A w x h PNG of one colour, made in memory.
inline std::string SolidPng(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // The surface, stream and buffer live only inside this call; the returned string owns its own
    // copy of the PNG bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    std::vector<char> buffer(65536);
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The last argument, 0, leaves the stream open, so its position afterwards gives the length of
    // the PNG. The image has to fit in the 65536-byte buffer or the save fails.
    EXPECT_EQ(IMG_SavePNG_RW(surface, stream, 0), 0);
    const auto length = static_cast<size_t>(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return std::string(buffer.data(), length);
}

// The span points into the string without copying, so the string must outlive it.
inline std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// One small object tree, as a scene or template file document.
inline nlohmann::json Tree(const std::string& rootName) {
    // Tree("Menu") gives object 1 named "Menu" with one child, object 2, named "Menu Child". The
    // extra pair of braces around an object makes it a one-element array; dropping it would change
    // the shape of the document.
    return {{"objects", {{{"id", 1}, {"name", rootName}, {"children", {{{"id", 2}, {"name", rootName + " Child"}}}}}}}};
}

inline std::string MainContainer() { return velspan::AssetContainer::Compose({"scenes/Main.json"}, {{"scenes/Main.json", Tree("Menu")}}); }
inline std::string LevelContainer() {
    return velspan::AssetContainer::Compose({"scenes/GamePlay.json"}, {{"scenes/GamePlay.json", Tree("Map")}});
}
// Names no scene, which also makes it a wrong payload for a scene bundle. The gap between levels 0
// and 7 leaves numbers that a lookup has to miss.
inline std::string LevelsContainer() {
    return velspan::AssetContainer::Compose(
        {}, {{"levels/level-0.json", Tree("First")}, {"levels/level-7.json", Tree("Seventh")}});
}

// A runtime with the game's registry, a temporary resource folder and inline decryption, so the
// decryptions complete in start order and the main-thread queue decides when they are delivered.
class AssetFixture : public ::testing::Test {
public:
    static constexpr double FRAME = 1.0 / 60.0;  // s

    AssetFixture() {
        static std::atomic<int> counter{0};
        // The process id separates test processes running side by side, and the counter separates
        // fixtures within one process.
        dir = std::filesystem::temp_directory_path() /
                ("velspan-asset-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A process id can be reused, so a folder left by an earlier run is cleared first.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Must be read before the next line replaces it, since the destructor puts this value
        // back.
        m_previousDir = velspan::GameAssetManager::ResourceDir();
        velspan::GameAssetManager::SetResourceDir(dir);
        velspan::GameAssetManager::SetDecryptOnWorker(false);
        velspan::ResetGameStatics();
        velspan::RegisterAllComponents(runtime.Registry());
    }
    // The body runs before the members are destroyed, so the runtime still exists while the
    // statics are reset.
    ~AssetFixture() override {
        velspan::ResetGameStatics();
        velspan::GameAssetManager::SetResourceDir(m_previousDir);
        velspan::GameAssetManager::SetDecryptOnWorker(true);
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Writes a resource as the packer does: payload bytes encoded and encrypted.
    void WriteResource(const std::string& path, const std::string& payload,
                       const std::string& passPhrase = velspan::GameConstant::DECODE_STRING) {
        const std::optional<std::string> text = engine::EncodeResource(AsBytes(payload), passPhrase);
        // A fatal assertion leaves only this helper; the calling test goes on, with the failure
        // recorded.
        ASSERT_TRUE(text);
        WriteRaw(path, *text);
    }
    void WriteRaw(const std::string& path, const std::string& text) {
        // Resource names hold a subfolder, such as "bundles/levels", and an output stream does not
        // create folders.
        std::filesystem::create_directories((dir / path).parent_path());
        std::ofstream(dir / path, std::ios::binary) << text;
    }
    void WriteContainers() {
        WriteResource("bundles/scene-main", MainContainer());
        WriteResource("bundles/scene-level", LevelContainer());
        WriteResource("bundles/levels", LevelsContainer());
    }

    // The manager starts reading by itself once frames run, so files and the queue's hold must be
    // set up before the first step.
    velspan::GameAssetManager* MakeManager() {
        return runtime.CreateObject("GameAssetManager")->AddComponent<velspan::GameAssetManager>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(FRAME);
    }
    // Steps frames until done holds; false when it still does not after maxFrames.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 120) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default limit of 120 frames is two seconds of game time.
        for (int i = 0; i < maxFrames && !done(); ++i) runtime.Frame(FRAME);
        return done();
    }
    // A loaded manager: containers written, decoded and built.
    velspan::GameAssetManager* LoadedManager() {
        WriteContainers();
        velspan::GameAssetManager* manager = MakeManager();
        // A timeout is recorded but does not stop the test, so the returned manager may be one
        // that has not loaded.
        EXPECT_TRUE(RunUntil([manager] { return manager->IsLoaded(); }));
        return manager;
    }

    // Declared before the scope that refers to it: members are destroyed in reverse order, so the
    // scope ends while the runtime still exists.
    engine::Runtime runtime;
    engine::RuntimeScope scope{runtime};
    std::filesystem::path dir;

private:
    std::filesystem::path m_previousDir;
};

}  // namespace asset_test
