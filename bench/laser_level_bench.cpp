#include <benchmark/benchmark.h>

#include "LevelStepBench.hpp"

namespace {

// One fixed step plus one frame update of a laser level (see LevelStepAndFrame). The levels:
// "mirrors", the heaviest (three beams traced every frame, two of them off turning mirrors, a receiver,
// two pools and a box), and "cold-beam" (two beams on two pools).
void BM_LaserLevelStepAndFrame(benchmark::State& state, const char* name) {
    velspan_bench::LevelStepAndFrame(state, name, "laser");
}
BENCHMARK_CAPTURE(BM_LaserLevelStepAndFrame, mirrors, "mirrors")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LaserLevelStepAndFrame, cold_beam, "cold-beam")->Unit(benchmark::kMicrosecond);

}  // namespace
