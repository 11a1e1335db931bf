/*
 * Times whole game frames of one level. A headless App is built from command-line style options
 * and stepped, untimed, until its level runner has started; only then does the benchmark loop
 * measure frames. Log level, game statics and the data folder are shared beyond this call, so they
 * are set up first and put back at the end.
 */
#include "LevelStepBench.hpp"

#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

#include "app/App.hpp"
#include "app/GameStatics.hpp"
#include "app/LevelRunner.hpp"
#include "engine/log/Log.hpp"

namespace fs = std::filesystem;

namespace velspan_bench {

void LevelStepAndFrame(benchmark::State& state, const std::string& levelName, const char* dirTag) {
    const engine::LogLevel level = engine::Log::GetMinLevel();
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    velspan::ResetGameStatics();
    const fs::path dir =
        fs::temp_directory_path() / ("velspan-bench-" + std::string(dirTag) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string error;
    std::vector<std::string> args = {"--headless", "--level", levelName, "--data-dir", dir.string(),
                                     "--max-steps", "100000000"};
    auto options = velspan::ParseAppOptions(args, error);
    auto app = options ? std::make_unique<velspan::App>(std::move(*options)) : nullptr;
    if (!app || !app->Begin()) {
        state.SkipWithError(("the game did not start: " + error).c_str());
        return;
    }
    // At most 2000 frames, about 33 s of game time, so a level that cannot start ends in the error
    // below.
    for (int i = 0; i < 2000 && !(app->Runner() && app->Runner()->Started()); ++i) app->StepFrame(1.0 / 60.0);
    if (!app->Runner() || !app->Runner()->Started()) {
        state.SkipWithError("the level did not start");
        return;
    }
    for (auto _ : state) app->StepFrame(0.02);
    // The app goes first, while its statics and data folder still exist.
    app.reset();
    velspan::ResetGameStatics();
    fs::remove_all(dir);
    engine::Log::SetMinLevel(level);
}

}  // namespace velspan_bench
