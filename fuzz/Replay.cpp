// velspan-fuzz-replay TARGET PATH...: runs every file under each PATH (a file or a folder, walked
// in name order; a missing folder is skipped, as a target may have no reproducers yet) through the
// fuzz target TARGET, once each. A crash or a sanitizer report fails the run, so a reproducer
// saved under fuzz/<target>/crashes stays fixed. Fails too when no input at all was found.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "FuzzTarget.hpp"

namespace fuzz {
namespace {

std::map<std::string, TargetFunction, std::less<>>& Targets() {
    static std::map<std::string, TargetFunction, std::less<>> targets;
    return targets;
}

std::vector<std::filesystem::path> InputsUnder(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> inputs;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        inputs.push_back(path);
    } else if (std::filesystem::is_directory(path, error)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error))
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.') inputs.push_back(entry.path());
        std::sort(inputs.begin(), inputs.end());
    }
    return inputs;
}

}  // namespace

bool RegisterTarget(std::string_view name, TargetFunction function) {
    Targets().emplace(std::string(name), function);
    return true;
}

}  // namespace fuzz

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TARGET PATH...\n", argv[0]);
        return 2;
    }
    auto target = fuzz::Targets().find(argv[1]);
    if (target == fuzz::Targets().end()) {
        std::fprintf(stderr, "no fuzz target named %s; known:", argv[1]);
        for (const auto& [name, function] : fuzz::Targets()) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    fuzz::QuietLog();
    int count = 0;
    for (int i = 2; i < argc; ++i) {
        for (const std::filesystem::path& input : fuzz::InputsUnder(argv[i])) {
            std::ifstream in(input, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            std::printf("%s: %s (%zu bytes)\n", argv[1], input.c_str(), bytes.size());
            std::fflush(stdout);  // names the input that a crash happens on
            target->second(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++count;
        }
    }
    if (count == 0) {
        std::fprintf(stderr, "%s: no inputs found under the paths given\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d inputs replayed\n", argv[1], count);
    return 0;
}
