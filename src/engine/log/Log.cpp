/*
 * Formats printf-style messages and sends them to stderr, an optional file and an optional capture
 * buffer. The level functions build their text first and then call Write, which does the filtering
 * and output. All settings, the file handle and the buffer are shared by the process and guarded
 * by one mutex, which is not recursive, so code holding it must not log.
 */
#include "engine/log/Log.hpp"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
FILE* g_file = nullptr;
LogLevel g_min = LogLevel::Info;
bool g_echo = true;
bool g_capturing = false;
std::string g_captured;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

// Measures first, then prints. The first vsnprintf uses up its argument list, hence the copy. The
// second may write size() + 1 characters, as the terminator lands on the string's own. Empty
// output and a formatting error both give an empty string.
std::string Format(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}
}  // namespace

void Log::SetFile(const std::string& path) {
    std::lock_guard lock(g_mutex);
    if (g_file) std::fclose(g_file);
    // Opens for appending, so earlier contents stay. If the open fails the handle is null and
    // Write skips the file.
    g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetMinLevel(LogLevel level) { std::lock_guard lock(g_mutex); g_min = level; }
LogLevel Log::GetMinLevel() { std::lock_guard lock(g_mutex); return g_min; }
void Log::SetEchoToStderr(bool on) { std::lock_guard lock(g_mutex); g_echo = on; }

void Log::Write(LogLevel level, const std::string& text) {
    std::lock_guard lock(g_mutex);
    // Capture comes before the level check, so a captured test sees debug lines even while the
    // minimum is Info.
    if (g_capturing) g_captured += std::string(LevelName(level)) + ": " + text + "\n";
    if (level < g_min) return;
    if (g_echo) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    if (g_file) {
        std::fprintf(g_file, "[%s] %s\n", LevelName(level), text.c_str());
        // Flushing each line keeps it out of the stdio buffer, where a crash would lose it.
        std::fflush(g_file);
    }
}

// Expects the enclosing function's last named parameter to be called fmt, because va_start needs
// it.
#define VELSPAN_LOG_BODY(level)           \
    va_list args;                         \
    va_start(args, fmt);                  \
    std::string text = Format(fmt, args); \
    va_end(args);                         \
    Write(level, text);

void Log::Debug(const char* fmt, ...) { VELSPAN_LOG_BODY(LogLevel::Debug) }
void Log::Info(const char* fmt, ...) { VELSPAN_LOG_BODY(LogLevel::Info) }
void Log::Warning(const char* fmt, ...) { VELSPAN_LOG_BODY(LogLevel::Warning) }
void Log::Error(const char* fmt, ...) { VELSPAN_LOG_BODY(LogLevel::Error) }
#undef VELSPAN_LOG_BODY

void Log::CaptureBegin() { std::lock_guard lock(g_mutex); g_capturing = true; g_captured.clear(); }
std::string Log::CaptureEnd() {
    std::lock_guard lock(g_mutex);
    g_capturing = false;
    // The result is built before the lock is released, so no other thread can append during the
    // move.
    return std::move(g_captured);
}

}  // namespace engine
