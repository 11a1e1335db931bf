// Resource decryption: any text through the cipher and GameUtils::DecryptString, and any bytes
// through an encrypt-then-decrypt round trip, which must give them back.
#include <array>
#include <string>
#include <vector>

#include "FuzzTarget.hpp"
#include "core/GameUtils.hpp"
#include "engine/crypto/PayloadCipher.hpp"
#include "engine/scene/Runtime.hpp"
#include "velspan/Passphrase.hpp"

namespace {

// The pass phrase the shipped resources are made with, so their seeds decrypt all the way.
const std::string PASS = velspan::VELSPAN_BUILD_PASSPHRASE;

engine::Runtime& TheRuntime() {
    static engine::Runtime runtime;
    return runtime;
}

}  // namespace

VELSPAN_FUZZ_TARGET(cipher) {
    const std::string text(fuzz::AsText(data, size));
    engine::DecryptPayloadText(text, PASS);
    engine::DecodeResource(text, PASS);

    // The game's entry: inline work, settled at the next frame.
    engine::Runtime& runtime = TheRuntime();
    engine::RuntimeScope scope(runtime);
    auto task = velspan::GameUtils::DecryptString(text, PASS, velspan::GameUtils::KEY_SIZE, false);
    runtime.Frame(0.02);
    if (!task->done || task->value.has_value() == !task->error.empty()) __builtin_trap();

    std::array<std::uint8_t, engine::PAYLOAD_SALT_BYTES> salt{};
    std::array<std::uint8_t, engine::PAYLOAD_IV_BYTES> iv{};
    for (std::size_t i = 0; i < salt.size() && i < size; ++i) salt[i] = data[i];
    const auto sealed = engine::EncryptPayloadText(text, PASS, salt, iv);
    if (!sealed || engine::DecryptPayloadText(*sealed, PASS) != text) __builtin_trap();
    const std::vector<std::uint8_t> bytes(data, data + size);
    const auto resource = engine::EncodeResource(bytes, PASS);
    if (!resource || engine::DecodeResource(*resource, PASS) != bytes) __builtin_trap();
    return 0;
}
