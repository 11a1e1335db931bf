#pragma once
#include <cstdarg>
#include <string>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// One logger for the process: every line goes to stderr and, once a file is set, to that file.
// Lines below the minimum level are dropped. Thread-safe, so a worker may log.
class Log {
public:
    static void SetFile(const std::string& path);  // empty closes the file
    static void SetMinLevel(LogLevel level);
    static LogLevel GetMinLevel();
    static void SetEchoToStderr(bool on);
    static void Write(LogLevel level, const std::string& text);

    static void Debug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void Info(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void Warning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void Error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    // Tests read back what was logged: every line between CaptureBegin and CaptureEnd, whatever its level.
    static void CaptureBegin();
    static std::string CaptureEnd();
};

}  // namespace engine
