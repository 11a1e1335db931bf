#include "engine/crypto/PayloadCipher.hpp"

#include <algorithm>

#include "engine/crypto/Base64.hpp"
#include "engine/crypto/Pbkdf2.hpp"
#include "engine/crypto/RijndaelCbc.hpp"
#include "engine/crypto/SecureRandom.hpp"
#include "engine/log/Log.hpp"

namespace engine {
namespace {

constexpr std::size_t HEADER_BYTES = PAYLOAD_SALT_BYTES + PAYLOAD_IV_BYTES;

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::optional<std::vector<std::uint8_t>> DeriveKey(std::string_view passPhrase, std::span<const std::uint8_t> salt) {
    std::vector<std::uint8_t> key = Pbkdf2HmacSha1(passPhrase, salt, PAYLOAD_KEY_ITERATIONS, RIJNDAEL_KEY_BYTES);
    if (key.size() != RIJNDAEL_KEY_BYTES) return std::nullopt;
    return key;
}

std::optional<std::vector<std::uint8_t>> DecryptToBytes(std::string_view cipherText, std::string_view passPhrase) {
    const std::optional<std::vector<std::uint8_t>> raw = Base64Decode(cipherText);
    if (!raw) {
        Log::Warning("Encrypted text rejected: not valid Base64");
        return std::nullopt;
    }
    if (raw->size() <= HEADER_BYTES) {
        Log::Warning("Encrypted text rejected: %zu bytes, needs more than %zu", raw->size(), HEADER_BYTES);
        return std::nullopt;
    }
    const std::size_t bodyBytes = raw->size() - HEADER_BYTES;
    if (bodyBytes % RIJNDAEL_BLOCK_BYTES != 0) {
        Log::Warning("Encrypted text rejected: ciphertext of %zu bytes is not whole blocks", bodyBytes);
        return std::nullopt;
    }

    const std::span<const std::uint8_t> all(*raw);
    const std::optional<std::vector<std::uint8_t>> key = DeriveKey(passPhrase, all.first(PAYLOAD_SALT_BYTES));
    if (!key) return std::nullopt;
    const RijndaelCbc cbc(std::span<const std::uint8_t, RIJNDAEL_KEY_BYTES>(key->data(), RIJNDAEL_KEY_BYTES));
    const std::span<const std::uint8_t, PAYLOAD_IV_BYTES> iv(raw->data() + PAYLOAD_SALT_BYTES, PAYLOAD_IV_BYTES);
    std::optional<std::vector<std::uint8_t>> plain = cbc.Decrypt(iv, all.subspan(HEADER_BYTES));
    if (!plain) Log::Warning("Encrypted text rejected: bad padding (wrong pass phrase or damaged data)");
    return plain;
}

}  // namespace

std::optional<std::string> EncryptPayloadText(std::string_view plainText, std::string_view passPhrase) {
    const std::optional<std::vector<std::uint8_t>> salt = SecureRandomBytes(PAYLOAD_SALT_BYTES);
    const std::optional<std::vector<std::uint8_t>> iv = SecureRandomBytes(PAYLOAD_IV_BYTES);
    if (!salt || !iv) return std::nullopt;
    return EncryptPayloadText(plainText, passPhrase,
                              std::span<const std::uint8_t, PAYLOAD_SALT_BYTES>(salt->data(), PAYLOAD_SALT_BYTES),
                              std::span<const std::uint8_t, PAYLOAD_IV_BYTES>(iv->data(), PAYLOAD_IV_BYTES));
}

std::optional<std::string> EncryptPayloadText(std::string_view plainText, std::string_view passPhrase,
                                              std::span<const std::uint8_t, PAYLOAD_SALT_BYTES> salt,
                                              std::span<const std::uint8_t, PAYLOAD_IV_BYTES> iv) {
    const std::optional<std::vector<std::uint8_t>> key = DeriveKey(passPhrase, salt);
    if (!key) return std::nullopt;
    const RijndaelCbc cbc(std::span<const std::uint8_t, RIJNDAEL_KEY_BYTES>(key->data(), RIJNDAEL_KEY_BYTES));
    const std::vector<std::uint8_t> body = cbc.Encrypt(iv, AsBytes(plainText));

    std::vector<std::uint8_t> raw;
    raw.reserve(HEADER_BYTES + body.size());
    raw.insert(raw.end(), salt.begin(), salt.end());
    raw.insert(raw.end(), iv.begin(), iv.end());
    raw.insert(raw.end(), body.begin(), body.end());
    return Base64Encode(raw);
}

std::optional<std::string> DecryptPayloadText(std::string_view cipherText, std::string_view passPhrase) {
    const std::optional<std::vector<std::uint8_t>> plain = DecryptToBytes(cipherText, passPhrase);
    if (!plain) return std::nullopt;
    return std::string(AsText(*plain));
}

std::optional<std::string> EncodeResource(std::span<const std::uint8_t> payload, std::string_view passPhrase) {
    return EncryptPayloadText(Base64Encode(payload), passPhrase);
}

std::optional<std::vector<std::uint8_t>> DecodeResource(std::string_view text, std::string_view passPhrase) {
    const std::optional<std::vector<std::uint8_t>> plain = DecryptToBytes(text, passPhrase);
    if (!plain) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> payload = Base64Decode(AsText(*plain));
    if (!payload) Log::Warning("Encrypted text rejected: decrypted text is not Base64 (wrong pass phrase?)");
    return payload;
}

}  // namespace engine
