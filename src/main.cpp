/*
 * Parses the command line and runs the app; bad options print the error and usage to stderr and
 * exit with 2, while help prints the usage and exits with 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.hpp"
#include "app/AppOptions.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = velspan::ParseAppOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "velspan: %s\n%s", error.c_str(), velspan::AppUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(velspan::AppUsage().c_str(), stdout);
        return 0;
    }
    velspan::App app(std::move(*options));
    return app.Run();
}
