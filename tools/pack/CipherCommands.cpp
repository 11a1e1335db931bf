/*
 * Runs the resource cipher as a filter from standard input to standard output, in either
 * direction. Both commands resolve the pass phrase first, so a bad option fails before any input
 * is read. They return 2 when there is no pass phrase and 1 when reading, the cipher or writing
 * fails.
 */
#include "pack/CipherCommands.hpp"

#include <cstdio>

#include "engine/crypto/PayloadCipher.hpp"
#include "engine/log/Log.hpp"
#include "pack/PassPhraseOption.hpp"
#include "pack/StreamIo.hpp"

namespace pack {
namespace {
// The span is a view into the string and copies nothing, so the string must outlive it.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
}  // namespace

int RunEncrypt(std::span<const std::string> args) {
    const std::optional<std::string> passPhrase = ResolvePassPhrase(args, "encrypt");
    if (!passPhrase) return 2;
    const std::optional<std::string> payload = ReadAll(stdin, "the payload from standard input");
    if (!payload) return 1;
    const std::optional<std::string> text = engine::EncodeResource(AsBytes(*payload), *passPhrase);
    if (!text) {
        // The encoder's failure is logged here, unlike in RunDecrypt, where the decoder has done
        // so.
        engine::Log::Error("velspan-pack encrypt: encryption failed");
        return 1;
    }
    return WriteAll(stdout, AsBytes(*text), "the resource text to standard output") ? 0 : 1;
}

int RunDecrypt(std::span<const std::string> args) {
    const std::optional<std::string> passPhrase = ResolvePassPhrase(args, "decrypt");
    if (!passPhrase) return 2;
    const std::optional<std::string> text = ReadAll(stdin, "the resource text from standard input");
    if (!text) return 1;
    // On failure DecodeResource has already logged the one line saying why.
    const std::optional<std::vector<std::uint8_t>> payload = engine::DecodeResource(*text, *passPhrase);
    if (!payload) return 1;
    return WriteAll(stdout, *payload, "the payload to standard output") ? 0 : 1;
}

}  // namespace pack
