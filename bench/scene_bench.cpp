/*
 * Measures the cost of cloning a large object tree and stepping the clone. The three small
 * components each hook a different update phase, and are created by name through the registry.
 * Each iteration builds a fresh runtime and its template with the clock paused, so the tree's
 * construction is left out of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Runtime.hpp"

using namespace engine;

namespace {
struct Spinner : Component {
    float m_speed = 90;
    float angle = 0;
    static constexpr auto Fields() { return std::tuple{Field{"m_speed", &Spinner::m_speed}}; }
    void Update() override { angle += m_speed * Time::DeltaTime(); }
};
struct Bobber : Component {
    float m_height = 1;
    static constexpr auto Fields() { return std::tuple{Field{"m_height", &Bobber::m_height}}; }
    void FixedUpdate() override { m_height = -m_height; }
};
struct Counter : Component {
    int m_count = 0;
    static constexpr auto Fields() { return std::tuple{Field{"m_count", &Counter::m_count}}; }
    void LateUpdate() override { ++m_count; }
};

// A template of 1,000 objects with three components each, instantiated once, then 1,000 frames of
// ordinary updates; reports the time per frame.
void BM_TemplateOf1000Objects_1000Frames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Runtime runtime;
        RuntimeScope scope(runtime);
        runtime.Registry().Add<Spinner>("Spinner");
        runtime.Registry().Add<Bobber>("Bobber");
        runtime.Registry().Add<Counter>("Counter");
        Object* templ = runtime.CreateObject("template");
        // Switched off while the pieces are added; the copy is switched on separately after it is
        // made.
        templ->SetActive(false);
        auto addPiece = [&](Object* parent) {
            Object* o = runtime.CreateObject("piece", parent);
            for (const char* type : {"Spinner", "Bobber", "Counter"}) o->AddComponent(runtime.Registry().Create(type));
            return o;
        };
        for (int group = 0; group < 100; ++group) {  // 100 pieces with 9 children each
            Object* g = addPiece(templ);
            for (int i = 0; i < 9; ++i) addPiece(g);
        }
        state.ResumeTiming();
        Object* copy = runtime.Instantiate(*templ);
        copy->SetActive(true);
        for (int f = 0; f < 1000; ++f) runtime.Frame(1.0 / 60.0);
        benchmark::DoNotOptimize(copy);
    }
    // The rate is 1000 times the iterations over the elapsed seconds, and kInvert turns it over: 3
    // iterations taking 6 s in all give 3000 / 6 = 500 frames per second, reported as 0.002 s per
    // frame.
    state.counters["s_per_frame"] =
        benchmark::Counter(1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TemplateOf1000Objects_1000Frames)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
