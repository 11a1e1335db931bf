#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Encrypted text: Base64 of salt | initialisation vector | ciphertext, where the ciphertext is
// Rijndael-256 CBC with PKCS#7 under PBKDF2-HMAC-SHA1(pass phrase, salt, 1000 iterations, 32 bytes).
// There is no integrity check, so treat this as obfuscation of shipped data, not protection.
inline constexpr std::size_t PAYLOAD_SALT_BYTES = 32;
inline constexpr std::size_t PAYLOAD_IV_BYTES = 32;
inline constexpr int PAYLOAD_KEY_ITERATIONS = 1000;

// Fresh random salt and initialisation vector each call, so two encryptions of one text differ.
// None only when the secure random source or the key derivation fails (logged).
std::optional<std::string> EncryptPayloadText(std::string_view plainText, std::string_view passPhrase);

// Deterministic form for reproducible outputs and known-answer checks.
std::optional<std::string> EncryptPayloadText(std::string_view plainText, std::string_view passPhrase,
                                              std::span<const std::uint8_t, PAYLOAD_SALT_BYTES> salt,
                                              std::span<const std::uint8_t, PAYLOAD_IV_BYTES> iv);

// None, with one warning line giving the reason, on bad Base64, a text of 64 decoded bytes or fewer,
// a ciphertext that is not a multiple of the block, or a bad pad (the usual sign of a wrong pass
// phrase). Safe on any input; the pass phrase is never logged.
std::optional<std::string> DecryptPayloadText(std::string_view cipherText, std::string_view passPhrase);

// A resource file's text: the payload bytes are Base64-encoded, then encrypted as above.
std::optional<std::string> EncodeResource(std::span<const std::uint8_t> payload, std::string_view passPhrase);

// Inverse of EncodeResource; also fails (logged) when the decrypted text is not Base64, which catches
// most wrong pass phrases that happen to leave a valid pad.
std::optional<std::vector<std::uint8_t>> DecodeResource(std::string_view text, std::string_view passPhrase);

}  // namespace engine
