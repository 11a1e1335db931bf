/*
 * Keeps the log to errors and off stderr, for libFuzzer builds once before the first input.
 */
#include "FuzzTarget.hpp"

#include "engine/log/Log.hpp"

namespace fuzz {

void QuietLog() {
    engine::Log::SetEchoToStderr(false);
    engine::Log::SetMinLevel(engine::LogLevel::Error);
}

}  // namespace fuzz

#if defined(VELSPAN_FUZZ_LIBFUZZER)
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}
#endif
