/*
 * Turns the command line into an AppOptions value and supplies the help text. ParseAppOptions
 * walks the arguments once from left to right, and its local helper takes a flag's value from the
 * next argument. The first problem ends the walk with nullopt and a message in error, so a caller
 * gets either a complete set of options or none. A repeated flag overwrites its earlier value,
 * while --set entries pile up in order.
 */
#include "app/AppOptions.hpp"

#include <charconv>

namespace velspan {

namespace {
// Accepts decimal text only when all of it is consumed: "12" and "-5" pass, while "12x", "+5", "
// 5", an empty string and a number beyond int64 fail. On a conversion error out keeps its old
// value, but "12x" has already stored 12, so callers must look at the result first.
bool ParseInt(const std::string& text, int64_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

// Written by hand, so a flag added to ParseAppOptions or a default changed in AppOptions.hpp, such
// as the seed, needs its line here changed too.
std::string AppUsage() {
    return "Usage: velspan [options]\n"
           "  --help                  show this text\n"
           "  --headless              no window and no audio device; time advances 1/60 s a frame\n"
           "  --frames N              run N frames, then exit (0 on success)\n"
           "  --screenshot FILE       save the last frame as PNG\n"
           "  --data-dir DIR          where preferences, logs and service files go\n"
           "                          (default: the per-user preference folder)\n"
           "  --remote-config FILE    JSON file of remote configuration values\n"
           "  --replay FILE           scripted input (timed presses and touches), or a level replay\n"
           "  --level N|NAME          play this level (index, or name in the level list) and report it\n"
           "                          as one JSON line; with a level replay, check its expectations\n"
           "  --trace FILE            with --level or a level replay: each ball's state every step\n"
           "  --max-steps N           with --level: stop after N fixed steps of the level\n"
           "  --platform KIND         android (default), ios or desktop\n"
           "  --language CODE         system language, e.g. en or vi (default: from the environment)\n"
           "  --clock SECONDS         UTC seconds the headless clock starts at\n"
           "  --seed N                seed of the random source (default 20261226)\n"
           "  --dev                   development run: keyboard controls, instant grants\n"
           "  --set KEY=VALUE         a device stand-in setting (ads, banner, services)\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances the loop's own index, so the value isn't read again as a flag; a is still bound
        // to the flag's element and names it in the message. Whatever comes next is taken, leading
        // dash or not, which lets "--clock -5" work.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) { error = a + " needs a value"; return false; }
            out = args[++i];
            return true;
        };
        std::string v;
        // Help only sets a flag and parsing goes on, so a bad option after it still fails the
        // whole command line.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--dev") o.dev = true;
        else if (a == "--frames") {
            // Zero frames is accepted; negatives are refused because -1 is the default that means
            // no limit. The error.empty() test keeps the more exact "needs a value" message when
            // the value is absent.
            if (!value(v) || !ParseInt(v, o.frames) || o.frames < 0) { if (error.empty()) error = "--frames needs a whole number"; return std::nullopt; }
        } else if (a == "--clock") {
            int64_t c;
            if (!value(v) || !ParseInt(v, c)) { if (error.empty()) error = "--clock needs whole seconds"; return std::nullopt; }
            o.clock = c;
        } else if (a == "--seed") {
            int64_t s;
            if (!value(v) || !ParseInt(v, s)) { if (error.empty()) error = "--seed needs a whole number"; return std::nullopt; }
            // Parsed as signed and then converted modulo 2^64, so -1 gives the largest uint64
            // seed.
            o.seed = static_cast<uint64_t>(s);
        } else if (a == "--data-dir") { if (!value(o.dataDir)) return std::nullopt; }
        else if (a == "--screenshot") { if (!value(o.screenshot)) return std::nullopt; }
        else if (a == "--remote-config") { if (!value(o.remoteConfig)) return std::nullopt; }
        else if (a == "--replay") { if (!value(o.replay)) return std::nullopt; }
        else if (a == "--level") {
            if (!value(o.level)) return std::nullopt;
            // An empty name is refused here because an empty level field already means that none
            // was asked for.
            if (o.level.empty()) { error = "--level needs an index or a name"; return std::nullopt; }
        } else if (a == "--trace") { if (!value(o.trace)) return std::nullopt; }
        else if (a == "--max-steps") {
            // Zero is refused since the field uses it for the runner's own default limit.
            if (!value(v) || !ParseInt(v, o.maxSteps) || o.maxSteps <= 0) { if (error.empty()) error = "--max-steps needs a whole number above 0"; return std::nullopt; }
        }
        else if (a == "--language") { if (!value(o.language)) return std::nullopt; }
        else if (a == "--platform") {
            if (!value(o.platform)) return std::nullopt;
            if (o.platform != "android" && o.platform != "ios" && o.platform != "desktop") {
                error = "--platform takes android, ios or desktop";
                return std::nullopt;
            }
        } else if (a == "--set") {
            if (!value(v)) return std::nullopt;
            // Only the presence of "=" is checked; the pair is stored unsplit for its readers.
            if (v.find('=') == std::string::npos) { error = "--set takes KEY=VALUE"; return std::nullopt; }
            o.settings.push_back(v);
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace velspan
