#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/TweenManager.hpp"
#include "engine/tween/Tweens.hpp"

namespace {

constexpr int TWEEN_COUNT = 10000;
constexpr float FRAME = 1.0f / 60.0f;  // s

// One frame of 10,000 running float tweens, each with its own target token. Infinite yoyo loops
// keep them all alive however many frames the benchmark runs.
void BM_TweenFrame10k(benchmark::State& state) {
    engine::TweenManager manager;
    engine::TweenManager::Binder binder(manager);
    std::vector<float> values(TWEEN_COUNT, 0.0f);
    std::vector<engine::LifeToken> targets;
    targets.reserve(TWEEN_COUNT);
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        targets.push_back(std::make_shared<engine::LifeState>());
        float* v = &values[static_cast<std::size_t>(i)];
        engine::Tweens::To<float>(targets.back(), [v] { return *v; }, [v](float x) { *v = x; },
                                  1.0f + static_cast<float>(i % 7), 0.5f + static_cast<float>(i % 5) * 0.25f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    manager.Update(FRAME, FRAME);  // every tween reads its start value once, outside the timing
    for (auto _ : state) {
        manager.Update(FRAME, FRAME);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * TWEEN_COUNT);
}
BENCHMARK(BM_TweenFrame10k)->Unit(benchmark::kMicrosecond);

}  // namespace
