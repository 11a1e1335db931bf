#pragma once
#include <velspan/Passphrase.hpp>

// The pass phrase of the encrypted resources, kept out of GameConstant.hpp so that only the code
// that decrypts (the asset loader, its tests and benches) sees it. A build setting
// (VELSPAN_PASSPHRASE_FILE), so a release build can use its own; never log or print it.
namespace velspan::GameConstant {

inline constexpr const char* DECODE_STRING = VELSPAN_BUILD_PASSPHRASE;

}  // namespace velspan::GameConstant
