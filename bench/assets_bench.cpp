/*
 * Measures how long GameAssetManager takes to bring in its three containers. ResourceDir picks the
 * folder once, writing an encoded made-up set if the build's is absent. The benchmark then points
 * the manager's static settings at that folder, and every iteration builds a fresh Runtime and
 * runs frames until the static completion event fires or the manager reports failure.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/ComponentRegistration.hpp"
#include "core/AssetContainer.hpp"
#include "core/DecodeString.hpp"
#include "core/GameAssetManager.hpp"
#include "core/GameConstant.hpp"
#include "engine/crypto/PayloadCipher.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int MADE_LEVELS = 60;            // levels in the made-up level container
constexpr int OBJECTS_PER_LEVEL = 150;

// A root object with id 1 and a flat list of children, whose ids start at 2 to stay unique. Child
// 9, for example, gets id 11 and position (4.5, 0.5), since 9 % 7 = 2 and 2 * 0.25 = 0.5.
json MadeTree(const std::string& root, int objects) {
    json children = json::array();
    for (int i = 0; i < objects; ++i)
        children.push_back({{"id", i + 2}, {"name", "Piece " + std::to_string(i)}, {"tag", "ground"},
                            {"transform", {{"position", {i * 0.5, (i % 7) * 0.25}}, {"scale", {2, 1}}}}});
    return {{"objects", {{{"id", 1}, {"name", root}, {"children", children}}}}};
}

void WriteResource(const fs::path& dir, const std::string& path, const std::string& payload) {
    const auto text = engine::EncodeResource(
        {reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()}, velspan::GameConstant::DECODE_STRING);
    // An ofstream does not create missing folders, so they are made first.
    fs::create_directories((dir / path).parent_path());
    std::ofstream(dir / path, std::ios::binary) << *text;
}

// The build's resources when they are there, else a made-up set of about the same shape.
fs::path ResourceDir() {
    // A static local is initialised once, so the made-up set is encoded and written at most once
    // per process, and later calls return the same folder.
    static const fs::path dir = [] {
        const fs::path built = VELSPAN_RESOURCE_DIR;
        if (fs::exists(built / "bundles/levels")) return built;
        const fs::path made = fs::temp_directory_path() / ("velspan-assets-bench-" + std::to_string(::getpid()));
        using velspan::AssetContainer;
        WriteResource(made, "bundles/scene-main",
                      AssetContainer::Compose({"scenes/Main.json"}, {{"scenes/Main.json", MadeTree("Menu", 300)}}));
        WriteResource(made, "bundles/scene-level",
                      AssetContainer::Compose({"scenes/GamePlay.json"}, {{"scenes/GamePlay.json", MadeTree("Map", 300)}}));
        std::vector<std::pair<std::string, json>> levels;
        for (int i = 0; i < MADE_LEVELS; ++i)
            levels.emplace_back("levels/level-" + std::to_string(i) + ".json", MadeTree("level", OBJECTS_PER_LEVEL));
        WriteResource(made, "bundles/levels", AssetContainer::Compose({}, levels));
        return made;
    }();
    return dir;
}

// From the loader's creation to its completion event: read, decrypt and load the three containers.
// Arg 0 decrypts inline on the main thread, 1 on worker threads.
void BM_LoadContainersToCompletion(benchmark::State& state) {
    velspan::GameAssetManager::SetResourceDir(ResourceDir());
    velspan::GameAssetManager::SetDecryptOnWorker(state.range(0) == 1);
    std::int64_t bytes = 0;
    // Sizes of the encoded files on disk, so the reported throughput is in encoded bytes, not
    // decoded ones.
    for (const char* path : {"bundles/scene-main", "bundles/scene-level", "bundles/levels"})
        bytes += static_cast<std::int64_t>(fs::file_size(ResourceDir() / path));
    const engine::LogLevel level = engine::Log::GetMinLevel();
    engine::Log::SetMinLevel(engine::LogLevel::Warning);  // one info line per container and run otherwise
    int completions = 0;
    // The handler holds a reference to a local while the event is static, so it has to be removed
    // under the same owner and id before this function returns.
    velspan::GameAssetManager::completeEvent.Add(&completions, 1, [&completions] { ++completions; });
    for (auto _ : state) {
        engine::Runtime runtime;
        engine::RuntimeScope scope(runtime);
        velspan::RegisterAllComponents(runtime.Registry());
        auto* manager = runtime.CreateObject("GameAssetManager")->AddComponent<velspan::GameAssetManager>();
        // The counter runs on across iterations, so completion shows as a change from this value.
        const int before = completions;
        while (completions == before && !manager->HasFailed()) runtime.Frame(1.0 / 60.0);
        if (manager->HasFailed()) state.SkipWithError("the containers did not load");
    }
    velspan::GameAssetManager::completeEvent.Remove(&completions, 1);
    // Leaves decryption on workers for whatever runs next in this process, whichever argument was
    // measured.
    velspan::GameAssetManager::SetDecryptOnWorker(true);
    engine::Log::SetMinLevel(level);
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_LoadContainersToCompletion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
