/*
 * Checks string encryption and decryption through the tasks that carry their results. A task
 * started inline is finished by stepping one frame, while the worker case holds the main-thread
 * queue to show that delivery happens there. Failures come back as a task with an error and no
 * value. The last test runs without the fixture, to cover a call made when no runtime is bound.
 */
#include <gtest/gtest.h>

#include <thread>

#include "AssetTestFixture.hpp"
#include "core/GameUtils.hpp"
#include "engine/crypto/Base64.hpp"
#include "engine/crypto/CryptoTestBytes.hpp"

namespace {

using asset_test::AssetFixture;
using velspan::GameUtils;

constexpr const char* PASS = crypto_test::KNOWN_PASS;
constexpr const char* KNOWN = crypto_test::KNOWN_HELLO;  // "hello" under PASS

// Gives valid Base64 of an exact byte count, so a case fails for its length and not for its
// alphabet.
std::string Base64OfZeros(std::size_t n) { return engine::Base64Encode(std::vector<std::uint8_t>(n, 0)); }

class AssetGameUtilsTest : public AssetFixture {
protected:
    // Settles an inline task: its result arrives at the next frame.
    template <class T>
    const engine::TaskState<T>& Settle(const engine::Task<T>& task) {
        // The returned reference points into the task's shared state, so the caller must keep the
        // task while using it.
        Frames(1);
        EXPECT_TRUE(task->done);
        return *task;
    }
};

TEST_F(AssetGameUtilsTest, EncryptedTextDecryptsBackAndTwoEncryptionsDiffer) {
    // The lengths cover an empty text, one character, a text that does not fill its last block, an
    // even 32 bytes and a long run of many blocks.
    for (const std::string& plain : std::vector<std::string>{"", "x", "hello, world", std::string(32, 'A'), std::string(5000, 'z')}) {
        auto first = GameUtils::EncryptString(plain, PASS, 256, false);
        auto second = GameUtils::EncryptString(plain, PASS, 256, false);
        ASSERT_TRUE(Settle(first).value) << plain.size();
        ASSERT_TRUE(Settle(second).value);
        // Equal outputs for the same text and pass phrase would mean that the salt and IV were
        // being reused.
        EXPECT_NE(*first->value, *second->value) << "salt and IV are random";
        auto back = GameUtils::DecryptString(*first->value, PASS, 256, false);
        EXPECT_EQ(Settle(back).value, plain);
    }
}

TEST_F(AssetGameUtilsTest, DecryptsTheKnownText) {
    auto task = GameUtils::DecryptString(KNOWN, PASS, 256, false);
    EXPECT_FALSE(task->done) << "delivered at a later frame, never inside the call";
    // Only the encryption is taken off: the result is still Base64 text, not the word itself.
    EXPECT_EQ(Settle(task).value, "aGVsbG8=");
}

TEST_F(AssetGameUtilsTest, BadTextsFaultTheTask) {
    struct Case {
        const char* what;
        std::string text;
        const char* pass;
        int keySize;
    };
    // Salt and IV take the first 64 bytes, so 64 leaves nothing to decrypt and 95 leaves 31, which
    // is not a whole number of blocks. The first and last rows use the good text, so the phrase or
    // the key size alone causes the failure.
    const Case cases[] = {
        {"wrong pass phrase", KNOWN, "wrong-phrase", 256},
        {"no bytes", "", PASS, 256},
        {"63 bytes", Base64OfZeros(63), PASS, 256},
        {"64 bytes: salt and IV only", Base64OfZeros(64), PASS, 256},
        {"not whole blocks", Base64OfZeros(64 + 31), PASS, 256},
        {"not Base64", "this is not base64!", PASS, 256},
        {"unsupported key size", KNOWN, PASS, 128},
    };
    for (const Case& c : cases) {
        auto task = GameUtils::DecryptString(c.text, c.pass, c.keySize, false);
        const auto& state = Settle(task);
        EXPECT_FALSE(state.value) << c.what;
        EXPECT_FALSE(state.error.empty()) << c.what;
        EXPECT_FALSE(state.Succeeded()) << c.what;
    }
}

TEST_F(AssetGameUtilsTest, WorkerResultWaitsForTheMainThread) {
    // Set before the task starts, so the worker's finished result stays in the queue, where it can
    // be counted.
    runtime.MainThread().SetHold(true);
    auto task = GameUtils::DecryptString(KNOWN, PASS, 256, true);
    while (runtime.MainThread().HeldCount() == 0) std::this_thread::yield();  // the worker has finished
    EXPECT_FALSE(task->done) << "a worker never writes the result itself";
    // Releasing the held entry delivers it at once; no frame is stepped before the task is seen as
    // done.
    ASSERT_TRUE(runtime.MainThread().Release(0));
    EXPECT_TRUE(task->done);
    EXPECT_EQ(task->value, "aGVsbG8=");
}

TEST_F(AssetGameUtilsTest, EntropyIs32FreshBytes) {
    const auto a = GameUtils::Generate256BitsOfRandomEntropy();
    const auto b = GameUtils::Generate256BitsOfRandomEntropy();
    ASSERT_TRUE(a && b);
    // 256 bits are 32 bytes.
    EXPECT_EQ(a->size(), 32u);
    EXPECT_NE(*a, *b);
}

// Uses plain TEST, because the fixture would bind a runtime of its own.
TEST(AssetGameUtilsNoRuntime, FaultsWithoutARuntimeToDeliverTo) {
    engine::Runtime* outer = engine::Runtime::Current();
    if (outer) GTEST_SKIP() << "another runtime is bound";
    auto task = GameUtils::DecryptString(KNOWN, PASS, 256, false);
    // With no queue to wait for, the task comes back already finished and without a value.
    EXPECT_TRUE(task->done);
    EXPECT_FALSE(task->value);
}

}  // namespace
