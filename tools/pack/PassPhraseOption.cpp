/*
 * Picks the pass phrase for a command, either from a file named in the arguments or from the build
 * setting. The arguments are parsed to the end before any file is opened, so a stray argument is
 * reported first.
 */
#include "pack/PassPhraseOption.hpp"

#include <cstdio>

#include "engine/log/Log.hpp"
#include "pack/StreamIo.hpp"
#include "velspan/Passphrase.hpp"

namespace pack {
namespace {

std::optional<std::string> ReadPassPhraseFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        engine::Log::Error("Cannot open the pass phrase file %s", path.c_str());
        return std::nullopt;
    }
    std::optional<std::string> phrase = ReadAll(file, "the pass phrase file");
    // Closed before the result is looked at, so a failed read does not leak the handle.
    std::fclose(file);
    if (!phrase) return std::nullopt;
    while (!phrase->empty() && (phrase->back() == '\n' || phrase->back() == '\r')) phrase->pop_back();
    // Tested after the stripping, so a file holding nothing but line breaks counts as empty too.
    if (phrase->empty()) {
        engine::Log::Error("The pass phrase file %s is empty", path.c_str());
        return std::nullopt;
    }
    return phrase;
}

}  // namespace

std::optional<std::string> ResolvePassPhrase(std::span<const std::string> args, const char* command) {
    std::optional<std::string> file;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option without a value, or given a second time, falls through to the error below.
        if (args[i] == "--passphrase-file" && i + 1 < args.size() && !file) {
            file = args[++i];
        } else {
            engine::Log::Error("velspan-pack %s: unexpected argument '%s' (usage: velspan-pack %s "
                               "[--passphrase-file FILE])",
                               command, args[i].c_str(), command);
            return std::nullopt;
        }
    }
    if (file) return ReadPassPhraseFile(*file);
    return std::string(velspan::VELSPAN_BUILD_PASSPHRASE);
}

}  // namespace pack
