#pragma once
#include <span>
#include <string>

namespace pack {

// encrypt: payload bytes on stdin, the resource text (exactly a resource file's content) on stdout.
int RunEncrypt(std::span<const std::string> args);

// decrypt: resource text on stdin, the payload bytes on stdout; non-zero on damaged input.
int RunDecrypt(std::span<const std::string> args);

}  // namespace pack
