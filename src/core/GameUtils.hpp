#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/task/Task.hpp"

namespace velspan {

// Static helpers of the game: the resource cipher (password-based Rijndael over Base64 text) and
// the display format of coin amounts.
class GameUtils {
public:
    // The only key size the resource format knows: 256-bit key, 256-bit salt and IV.
    static constexpr int KEY_SIZE = 256;

    // Decrypts a resource text (Base64 of salt | IV | ciphertext, each of keySize/8 bytes for the
    // first two) to the UTF-8 plaintext. The cipher work runs on a worker thread when onWorker is
    // true, else inline; either way the result reaches the task on the main thread, at the start of
    // a later frame of the current runtime. Bad Base64, a short text, a wrong pass phrase or bad
    // padding fault the task (error set, no value); so does a keySize other than KEY_SIZE.
    static engine::Task<std::string> DecryptString(std::string cipherText, std::string passPhrase, int keySize,
                                                   bool onWorker = true);

    // The inverse, for making resources: a fresh random salt and IV from
    // Generate256BitsOfRandomEntropy, so two encryptions of one text differ.
    static engine::Task<std::string> EncryptString(std::string plainText, std::string passPhrase, int keySize,
                                                   bool onWorker = true);

    // 32 bytes from the secure random source; none (logged) if it fails.
    static std::optional<std::array<std::uint8_t, 32>> Generate256BitsOfRandomEntropy();

    // A coin amount with group separators and no decimals ("N0"): "1.234.567" when the system
    // language is Vietnamese, else "1,234,567"; a negative amount keeps its "-" in front.
    static std::string CoinToString(int coin);
    // The number culture of a system language: "vi" for Vietnamese ("vi", "vi-VN", "vi_VN",
    // "Vietnamese", any case), "en-US" for any other.
    static std::string GetLanguageString(std::string_view language);
    // The system language: the one set here when not empty, else the bound device's, else "".
    static void SetSystemLanguage(std::string language);
    static std::string GetSystemLanguage();

private:
    static inline std::string s_systemLanguage;
};

}  // namespace velspan
