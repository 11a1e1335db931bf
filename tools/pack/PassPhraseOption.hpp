#pragma once
#include <optional>
#include <span>
#include <string>

namespace pack {

// The pass phrase for encrypt and decrypt: from `--passphrase-file FILE` (one trailing line break
// dropped, as the build's VELSPAN_PASSPHRASE_FILE is read), else the build setting. None, logged, on
// an unknown argument or an unreadable or empty file. The phrase itself is never logged.
std::optional<std::string> ResolvePassPhrase(std::span<const std::string> args, const char* command);

}  // namespace pack
