#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/App.hpp"
#include "app/GameStatics.hpp"
#include "app/LevelRunner.hpp"
#include "engine/log/Log.hpp"

namespace fs = std::filesystem;

namespace {

// One fixed step plus one frame update of a shipped level, the real game headless, nothing drawn:
// each iteration is a 0.02 s frame, which runs exactly one fixed step. The levels are the laser
// ones: "mirrors", the heaviest (three beams traced every frame, two of them off turning mirrors,
// a receiver, two pools and a box), and "cold-beam" (two beams on two pools).
void BM_LaserLevelStepAndFrame(benchmark::State& state, const char* name) {
    const engine::LogLevel level = engine::Log::GetMinLevel();
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    velspan::ResetGameStatics();
    const fs::path dir = fs::temp_directory_path() / ("velspan-bench-laser-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string error;
    std::vector<std::string> args = {"--headless", "--level", name, "--data-dir", dir.string(), "--max-steps", "100000000"};
    auto options = velspan::ParseAppOptions(args, error);
    auto app = options ? std::make_unique<velspan::App>(std::move(*options)) : nullptr;
    if (!app || !app->Begin()) {
        state.SkipWithError(("the game did not start: " + error).c_str());
        return;
    }
    for (int i = 0; i < 2000 && !(app->Runner() && app->Runner()->Started()); ++i) app->StepFrame(1.0 / 60.0);
    if (!app->Runner() || !app->Runner()->Started()) {
        state.SkipWithError("the level did not start");
        return;
    }
    for (auto _ : state) app->StepFrame(0.02);
    app.reset();
    velspan::ResetGameStatics();
    fs::remove_all(dir);
    engine::Log::SetMinLevel(level);
}
BENCHMARK_CAPTURE(BM_LaserLevelStepAndFrame, mirrors, "mirrors")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LaserLevelStepAndFrame, cold_beam, "cold-beam")->Unit(benchmark::kMicrosecond);

}  // namespace
