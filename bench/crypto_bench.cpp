/*
 * Measures decryption alone and then the full resource decode, each on a 4 MiB payload. The input
 * is encrypted or encoded before the timed loop from seeded bytes, so every iteration decodes the
 * same data.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/crypto/PayloadCipher.hpp"
#include "engine/crypto/RijndaelCbc.hpp"

namespace {

constexpr std::size_t PAYLOAD_BYTES = 4u << 20;

// The standard fixes mt19937's sequence, so a seed gives the same bytes everywhere; each draw
// keeps its low 8 bits.
std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    return bytes;
}

void BM_RijndaelCbcDecrypt4MB(benchmark::State& state) {
    const std::vector<std::uint8_t> key = RandomBytes(32, 1);
    // The IV is as long as the key because this Rijndael uses 256-bit blocks, where AES has
    // 128-bit ones.
    const std::vector<std::uint8_t> iv = RandomBytes(32, 2);
    const engine::RijndaelCbc cbc(std::span<const std::uint8_t, 32>(key.data(), 32));
    const std::span<const std::uint8_t, 32> ivSpan(iv.data(), 32);
    const std::vector<std::uint8_t> cipher = cbc.Encrypt(ivSpan, RandomBytes(PAYLOAD_BYTES, 3));
    for (auto _ : state) {
        auto plain = cbc.Decrypt(ivSpan, cipher);
        // Keeps the optimiser from dropping a result nothing reads.
        benchmark::DoNotOptimize(plain);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * cipher.size()));
}
BENCHMARK(BM_RijndaelCbcDecrypt4MB)->Unit(benchmark::kMillisecond);

// The whole resource path: Base64, key derivation, decryption, inner Base64; bytes are the payload's.
void BM_DecodeResource4MB(benchmark::State& state) {
    const std::string text = *engine::EncodeResource(RandomBytes(PAYLOAD_BYTES, 4), "bench-phrase");
    for (auto _ : state) {
        auto payload = engine::DecodeResource(text, "bench-phrase");
        benchmark::DoNotOptimize(payload);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PAYLOAD_BYTES));
}
BENCHMARK(BM_DecodeResource4MB)->Unit(benchmark::kMillisecond);

}  // namespace
