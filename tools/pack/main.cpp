// velspan-pack: build-time resource tool. `velspan-pack <command> [options]`; each command lives in
// its own small file and is listed once below.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.hpp"
#include "pack/BuildCommand.hpp"
#include "pack/CipherCommands.hpp"
#include "pack/Command.hpp"

namespace {

// Both the usage text and the dispatch in main loop over this table, so a new row is enough to add
// a command.
constexpr pack::Command COMMANDS[] = {
    {"encrypt", "payload bytes on stdin -> resource text on stdout", pack::RunEncrypt},
    {"decrypt", "resource text on stdin -> payload bytes on stdout", pack::RunDecrypt},
    {"build", "--assets DIR --out DIR: check assets/ and write the game's resources", pack::RunBuild},
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: velspan-pack <command> [--passphrase-file FILE]\ncommands:\n");
    for (const pack::Command& command : COMMANDS) std::fprintf(out, "  %-10s %s\n", command.name, command.summary);
    std::fprintf(out, "Without --passphrase-file the pass phrase is the build setting.\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        // Usage shown for a missing command goes to stderr with exit code 2; when asked for, it
        // goes to stdout with 0.
        PrintUsage(stderr);
        return 2;
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintUsage(stdout);
        return 0;
    }
    // With no further arguments both ends are equal and the list is empty. The command gets a view
    // of this vector, which lives until run has returned.
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const pack::Command& command : COMMANDS) {
        // Comparing through string_view matches the whole text, not the pointers.
        if (name == command.name) return command.run(args);
    }
    engine::Log::Error("velspan-pack: unknown command '%s' (try velspan-pack --help)", argv[1]);
    return 2;
}
