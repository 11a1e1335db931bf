#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// One fuzz target: a function over one input of outside data, which must neither crash nor trip a
// sanitizer whatever the bytes. Each target file is compiled twice: alone into a libFuzzer binary
// (VELSPAN_FUZZ_LIBFUZZER), and with every other target into velspan-fuzz-replay, the test that
// runs the seed corpus and every saved reproducer through it.
//
//   VELSPAN_FUZZ_TARGET(scene) { ...use data, size...; return 0; }
namespace fuzz {

using TargetFunction = int (*)(const std::uint8_t* data, std::size_t size);

// Registers a target for the replay test; the name is the one its folder under fuzz/ has.
bool RegisterTarget(std::string_view name, TargetFunction function);

// Quiets the game's log: a fuzzer feeds it bad input on purpose, millions of times.
void QuietLog();

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

#if defined(VELSPAN_FUZZ_LIBFUZZER)
#define VELSPAN_FUZZ_EXPOSE(name)                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {            \
        return FuzzTarget_##name(data, size);                                                     \
    }
#else
#define VELSPAN_FUZZ_EXPOSE(name) \
    [[maybe_unused]] const bool fuzzRegistered_##name = fuzz::RegisterTarget(#name, &FuzzTarget_##name);
#endif

#define VELSPAN_FUZZ_TARGET(name)                                         \
    static int FuzzTarget_##name(const std::uint8_t* data, std::size_t size); \
    VELSPAN_FUZZ_EXPOSE(name)                                             \
    static int FuzzTarget_##name(const std::uint8_t* data, std::size_t size)
