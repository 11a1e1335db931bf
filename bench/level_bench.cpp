#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include <unistd.h>

#include "LevelStepBench.hpp"
#include "app/App.hpp"
#include "app/GameStatics.hpp"
#include "app/LevelRunner.hpp"
#include "engine/log/Log.hpp"

namespace fs = std::filesystem;

namespace {

// The source tree: from this file's path as the compiler saw it (relative to the build folder),
// else the working folder (the benchmark run from the checkout's root).
fs::path SourceDir() {
    const fs::path fromFile = fs::path(__FILE__).parent_path().parent_path();
    return fs::exists(fromFile / "assets" / "levels") ? fromFile : fs::current_path();
}

// The shipped level with the most objects, by its name in the level list ("level-N.json": "N").
std::string HeaviestLevel() {
    std::string best;
    size_t most = 0;
    for (const auto& entry : fs::directory_iterator(SourceDir() / "assets" / "levels")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        auto doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded()) continue;
        size_t count = 0;
        std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& list) {
            for (const auto& o : list) {
                ++count;
                if (o.contains("children")) visit(o["children"]);
            }
        };
        visit(doc.value("objects", nlohmann::json::array()));
        if (count > most) {
            most = count;
            best = entry.path().stem().string().substr(std::string("level-").size());
        }
    }
    return best;
}

fs::path FreshDir(const char* what) {
    fs::path dir = fs::temp_directory_path() / ("velspan-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

std::unique_ptr<velspan::App> MakeApp(std::vector<std::string> args, std::string& error) {
    auto options = velspan::ParseAppOptions(args, error);
    return options ? std::make_unique<velspan::App>(std::move(*options)) : nullptr;
}

// One fixed step plus one frame update of the heaviest shipped level (see LevelStepAndFrame).
void BM_HeaviestLevelStepAndFrame(benchmark::State& state) {
    velspan_bench::LevelStepAndFrame(state, HeaviestLevel(), "step");
}
BENCHMARK(BM_HeaviestLevelStepAndFrame)->Unit(benchmark::kMicrosecond);

// Every shipped replay, sorted by path.
std::vector<fs::path> ShippedReplays() {
    std::vector<fs::path> replays;
    for (const auto& entry : fs::recursive_directory_iterator(SourceDir() / "assets"))
        if (entry.path().extension() == ".replay") replays.push_back(entry.path());
    std::sort(replays.begin(), replays.end());
    return replays;
}

// Plays one replay to its end on a fresh data folder, as `velspan --headless --replay` does; the
// level's steps, or -1 when it did not start.
int64_t PlayReplay(const fs::path& replay) {
    velspan::ResetGameStatics();
    const fs::path dir = FreshDir("replay");
    std::string error;
    auto app = MakeApp({"--headless", "--replay", replay.string(), "--data-dir", dir.string()}, error);
    if (!app || !app->Begin()) return -1;
    while (!app->Runner()->Done()) app->StepFrame(1.0 / 60.0);
    const int64_t steps = app->Runner()->Steps();
    app.reset();
    fs::remove_all(dir);
    return steps;
}

// Quiets the game's log for a benchmark's life.
struct QuietLog {
    engine::LogLevel previous = engine::Log::GetMinLevel();
    QuietLog() { engine::Log::SetMinLevel(engine::LogLevel::Error); }
    ~QuietLog() {
        velspan::ResetGameStatics();
        engine::Log::SetMinLevel(previous);
    }
};

// A whole level replayed headless, start-up included: steps of the level per second of run.
void BM_LevelReplay(benchmark::State& state) {
    const std::vector<fs::path> replays = ShippedReplays();
    if (replays.empty()) {
        state.SkipWithError("no level replay is shipped");
        return;
    }
    const fs::path replay = replays.back();
    QuietLog quiet;
    int64_t steps = 0;
    for (auto _ : state) {
        const int64_t played = PlayReplay(replay);
        if (played < 0) {
            state.SkipWithError("the replay did not start");
            break;
        }
        steps += played;
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.SetLabel(replay.filename().string());
}
BENCHMARK(BM_LevelReplay)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole replay suite, one replay after another on this one thread: the wall time CI spends
// proving every level (the goal is under a minute).
void BM_WholeReplaySuite(benchmark::State& state) {
    const std::vector<fs::path> replays = ShippedReplays();
    QuietLog quiet;
    int64_t steps = 0;
    for (auto _ : state) {
        for (const fs::path& replay : replays) {
            const int64_t played = PlayReplay(replay);
            if (played < 0) {
                state.SkipWithError(("the replay did not start: " + replay.filename().string()).c_str());
                return;
            }
            steps += played;
        }
    }
    state.counters["replays"] = static_cast<double>(replays.size());
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeReplaySuite)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
