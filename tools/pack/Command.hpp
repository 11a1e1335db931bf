#pragma once
#include <span>
#include <string>

namespace pack {

// One velspan-pack subcommand. run gets the arguments after the subcommand's name and returns the
// process exit code; it reports its own errors (one line each, through engine::Log).
struct Command {
    const char* name;
    const char* summary;
    int (*run)(std::span<const std::string> args);
};

}  // namespace pack
