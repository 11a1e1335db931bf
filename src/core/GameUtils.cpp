/*
 * Runs the resource cipher as tasks and formats coin amounts for the system language. Both cipher
 * calls check the key size, pack their strings into a work function and hand it to Run, which
 * needs a current runtime to carry the result back to the main thread. A call that cannot start
 * still returns a task, already failed, so callers meet failure in one form. Coin formatting asks
 * for the language on each call, so a new override applies from the next amount on.
 */
#include "core/GameUtils.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/crypto/PayloadCipher.hpp"
#include "engine/crypto/SecureRandom.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"

namespace velspan {
namespace {

using Work = std::function<std::optional<std::string>()>;

// A task that is already settled as failed, for calls that cannot even start.
engine::Task<std::string> FailedTask(const char* why) {
    auto task = std::make_shared<engine::TaskState<std::string>>();
    task->error = why;
    task->done = true;
    return task;
}

engine::Task<std::string> Run(Work work, bool onWorker, const char* what) {
    engine::Runtime* runtime = engine::Runtime::Current();
    // Checked before any work is queued: without a runtime the text is neither encrypted nor
    // decrypted.
    if (!runtime) {
        engine::Log::Error("%s: no runtime to deliver the result to", what);
        return FailedTask("no runtime");
    }
    return engine::RunTask<std::string>(runtime->MainThread(), std::move(work), nullptr, onWorker);
}

bool CheckKeySize(int keySize, const char* what) {
    if (keySize == GameUtils::KEY_SIZE) return true;
    engine::Log::Error("%s: key size %d is not supported (only %d)", what, keySize, GameUtils::KEY_SIZE);
    return false;
}

}  // namespace

engine::Task<std::string> GameUtils::DecryptString(std::string cipherText, std::string passPhrase, int keySize,
                                                   bool onWorker) {
    if (!CheckKeySize(keySize, "DecryptString")) return FailedTask("unsupported key size");
    // The worker owns its copies: the caller may release the resource text at once.
    Work work = [text = std::move(cipherText), pass = std::move(passPhrase)]() {
        return engine::DecryptPayloadText(text, pass);
    };
    return Run(std::move(work), onWorker, "DecryptString");
}

engine::Task<std::string> GameUtils::EncryptString(std::string plainText, std::string passPhrase, int keySize,
                                                   bool onWorker) {
    if (!CheckKeySize(keySize, "EncryptString")) return FailedTask("unsupported key size");
    // The return type is spelled out because the two returns differ in type, which a lambda cannot
    // deduce. Salt and IV are drawn inside the work, so on the worker when onWorker is true.
    Work work = [text = std::move(plainText), pass = std::move(passPhrase)]() -> std::optional<std::string> {
        const auto salt = Generate256BitsOfRandomEntropy();
        const auto iv = Generate256BitsOfRandomEntropy();
        if (!salt || !iv) return std::nullopt;
        return engine::EncryptPayloadText(text, pass, *salt, *iv);
    };
    return Run(std::move(work), onWorker, "EncryptString");
}

std::optional<std::array<std::uint8_t, 32>> GameUtils::Generate256BitsOfRandomEntropy() {
    const std::optional<std::vector<std::uint8_t>> bytes = engine::SecureRandomBytes(32);
    // The copy below relies on this size: more than 32 bytes would run past the array, fewer would
    // leave zeros at its end.
    if (!bytes || bytes->size() != 32) return std::nullopt;
    std::array<std::uint8_t, 32> out{};
    std::copy(bytes->begin(), bytes->end(), out.begin());
    return out;
}

std::string GameUtils::CoinToString(int coin) {
    const char separator = GetLanguageString(GetSystemLanguage()) == "vi" ? '.' : ',';
    // The magnitude in 64 bits, so the most negative int has one too.
    const std::string digits = std::to_string(coin < 0 ? -static_cast<int64_t>(coin) : static_cast<int64_t>(coin));
    std::string text = coin < 0 ? "-" : "";
    // A separator goes before a digit when the digits left, itself included, are a multiple of
    // three: 1234567 gets one at i = 1 (6 left) and at i = 4 (3 left). The i > 0 test keeps 123456
    // from starting with one.
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text;
}

std::string GameUtils::GetLanguageString(std::string_view language) {
    std::string lower(language);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Any other third character rules the prefix out: "vie" gives "en-US", while "vi_VN" gives
    // "vi".
    const bool vietnamese = lower == "vietnamese" ||
                            (lower.rfind("vi", 0) == 0 && (lower.size() == 2 || lower[2] == '-' || lower[2] == '_'));
    return vietnamese ? "vi" : "en-US";
}

void GameUtils::SetSystemLanguage(std::string language) { s_systemLanguage = std::move(language); }

std::string GameUtils::GetSystemLanguage() {
    if (!s_systemLanguage.empty()) return s_systemLanguage;
    if (engine::DeviceServices* services = engine::DeviceServices::Current()) return services->Device().SystemLanguage();
    return "";
}

}  // namespace velspan
