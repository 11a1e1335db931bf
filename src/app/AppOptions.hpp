#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velspan {

// Command-line settings of one run of the game.
struct AppOptions {
    bool headless = false;
    int64_t frames = -1;           // -1: run until the window closes
    std::string dataDir;           // empty: SDL's per-user preference path
    std::string screenshot;        // PNG of the last frame (headless or windowed)
    std::string remoteConfig;      // JSON file the remote configuration reads
    std::string replay;            // scripted input file, or a level replay
    std::string level;             // a level to play (index or name): the level runner
    std::string trace;             // the level runner's per-step trace (JSON lines)
    int64_t maxSteps = 0;          // the level runner's step limit (0: its default)
    std::string platform = "android";
    std::string language;          // empty: from the environment
    std::optional<int64_t> clock;  // UTC seconds the headless clock starts at
    uint64_t seed = 20261226;      // random source seed for headless runs
    bool dev = false;              // development-only branches and keyboard stand-ins
    bool help = false;
    std::vector<std::string> settings;  // --set key=value, read by the device stand-ins
};

// Parses argv; on a bad flag returns nullopt and fills error.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
std::string AppUsage();

}  // namespace velspan
