#pragma once
#include <benchmark/benchmark.h>

#include <string>

namespace velspan_bench {

// One fixed step plus one frame update of a shipped level, the real game headless, nothing drawn:
// each iteration is a 0.02 s frame, which runs exactly one fixed step. The save data lives in a
// fresh temporary folder named after dirTag, removed afterwards.
void LevelStepAndFrame(benchmark::State& state, const std::string& levelName, const char* dirTag);

}  // namespace velspan_bench
