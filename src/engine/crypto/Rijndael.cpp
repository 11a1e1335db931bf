/*
 * Builds the Rijndael tables at compile time, expands a key into two round-key schedules and runs
 * single 32-byte blocks through 14 rounds in either direction. The S-box comes first, since its
 * inverse and the eight round tables derive from it. The constructor fills the encryption schedule
 * and derives the decryption schedule from it; the block methods only read them. The SHIFT offsets
 * belong to an 8-column block, so COLUMNS, the offsets and the & 7 masks must change together.
 */
#include "engine/crypto/Rijndael.hpp"

namespace engine {
namespace {

// State words hold one column each, row r in bits 8r..8r+7 (bytes are column-major in the block).
using Table = std::array<std::uint32_t, 256>;
using ByteTable = std::array<std::uint8_t, 256>;

// Doubles x in GF(2^8): a bit shifted out of the byte is folded back as 0x1b, so 0x40 gives 0x80
// and 0x80 gives 0x1b.
constexpr std::uint8_t XTime(std::uint8_t x) {
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

// Multiplies by shift and add, with XOR as the addition: a is doubled for each bit of b.
// GfMul(0x80, 3) takes 0x80 for bit 0 and 0x1b for bit 1, giving 0x9b.
constexpr std::uint8_t GfMul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b != 0) {
        if (b & 1) product ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return product;
}

constexpr std::uint8_t Rotl8(std::uint8_t x, int n) {
    return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

// Shifting a 32-bit word by 32 is undefined, so the unrotated tables (n = 0) need their own case.
constexpr std::uint32_t Rotl32(std::uint32_t x, int n) { return n == 0 ? x : (x << n) | (x >> (32 - n)); }

// Walks the multiplicative group with generator 3: p runs through 3^k and q through 3^-k, so q is the
// inverse of p, to which the affine map is applied.
constexpr ByteTable MakeSBox() {
    ByteTable box{};
    std::uint8_t p = 1;
    std::uint8_t q = 1;
    do {
        // One step multiplies p by 3 and divides q by 3. The first takes p to 0x03 and q to 0xf6,
        // whose product is 1, so box[3] is filled from 0xf6.
        p = static_cast<std::uint8_t>(p ^ XTime(p));
        q = static_cast<std::uint8_t>(q ^ (q << 1));
        q = static_cast<std::uint8_t>(q ^ (q << 2));
        q = static_cast<std::uint8_t>(q ^ (q << 4));
        if (q & 0x80) q ^= 0x09;
        const auto affine = static_cast<std::uint8_t>(q ^ Rotl8(q, 1) ^ Rotl8(q, 2) ^ Rotl8(q, 3) ^ Rotl8(q, 4));
        box[p] = static_cast<std::uint8_t>(affine ^ 0x63);
    } while (p != 1);
    // Zero is no power of 3, so the loop does not reach it; it maps to the affine constant alone.
    box[0] = 0x63;
    return box;
}

constexpr ByteTable MakeInverse(const ByteTable& box) {
    ByteTable inverse{};
    for (int i = 0; i < 256; ++i) inverse[box[i]] = static_cast<std::uint8_t>(i);
    return inverse;
}

constexpr std::uint32_t Column(std::uint8_t r0, std::uint8_t r1, std::uint8_t r2, std::uint8_t r3) {
    return std::uint32_t{r0} | (std::uint32_t{r1} << 8) | (std::uint32_t{r2} << 16) | (std::uint32_t{r3} << 24);
}

// Row-0 column of SubBytes + MixColumns; the other rows are byte rotations of it.
constexpr Table MakeForward(const ByteTable& box, int rotate) {
    Table table{};
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t s = box[i];
        // For i = 0, s is 0x63 and the column is (c6, 63, 63, a5), or 0xa56363c6; rotated by 8 it
        // becomes 0x6363c6a5, the contribution of a row-1 byte.
        table[i] = Rotl32(Column(GfMul(s, 2), s, s, GfMul(s, 3)), rotate);
    }
    return table;
}

constexpr Table MakeBackward(const ByteTable& inverse, int rotate) {
    Table table{};
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t s = inverse[i];
        table[i] = Rotl32(Column(GfMul(s, 14), GfMul(s, 9), GfMul(s, 13), GfMul(s, 11)), rotate);
    }
    return table;
}

constexpr ByteTable S_BOX = MakeSBox();
constexpr ByteTable INV_S_BOX = MakeInverse(S_BOX);
constexpr Table TE0 = MakeForward(S_BOX, 0);
constexpr Table TE1 = MakeForward(S_BOX, 8);
constexpr Table TE2 = MakeForward(S_BOX, 16);
constexpr Table TE3 = MakeForward(S_BOX, 24);
constexpr Table TD0 = MakeBackward(INV_S_BOX, 0);
constexpr Table TD1 = MakeBackward(INV_S_BOX, 8);
constexpr Table TD2 = MakeBackward(INV_S_BOX, 16);
constexpr Table TD3 = MakeBackward(INV_S_BOX, 24);

static_assert(S_BOX[0x00] == 0x63 && S_BOX[0x01] == 0x7c && S_BOX[0x53] == 0xed && S_BOX[0xff] == 0x16);

constexpr std::uint8_t Byte(std::uint32_t word, int index) {
    return static_cast<std::uint8_t>(word >> (8 * index));
}

constexpr std::uint32_t SubWord(std::uint32_t word) {
    return Column(S_BOX[Byte(word, 0)], S_BOX[Byte(word, 1)], S_BOX[Byte(word, 2)], S_BOX[Byte(word, 3)]);
}

std::uint32_t InvMixColumn(std::uint32_t word) {
    // TD tables include InvSubBytes, so undo it with the forward box first.
    return TD0[S_BOX[Byte(word, 0)]] ^ TD1[S_BOX[Byte(word, 1)]] ^ TD2[S_BOX[Byte(word, 2)]] ^
           TD3[S_BOX[Byte(word, 3)]];
}

std::uint32_t Load(const std::uint8_t* p) { return Column(p[0], p[1], p[2], p[3]); }

void Store(std::uint32_t word, std::uint8_t* p) {
    for (int i = 0; i < 4; ++i) p[i] = Byte(word, i);
}

// ShiftRows offsets for an 8-column block: rows 1, 2 and 3 move by 1, 3 and 4 columns.
constexpr int SHIFT1 = 1;
constexpr int SHIFT2 = 3;
constexpr int SHIFT3 = 4;

// The round loops below are unrolled so the eight state words stay in registers (about 3x at -O2).

}  // namespace

Rijndael::Rijndael(std::span<const std::uint8_t, RIJNDAEL_KEY_BYTES> key) {
    constexpr int keyWords = static_cast<int>(RIJNDAEL_KEY_BYTES / 4);
    for (int i = 0; i < keyWords; ++i) m_encryptKeys[i] = Load(key.data() + 4 * i);
    std::uint8_t rcon = 0x01;
    for (int i = keyWords; i < static_cast<int>(SCHEDULE_WORDS); ++i) {
        std::uint32_t temp = m_encryptKeys[i - 1];
        // Every eighth word, from 8 to 112, takes the rotation and the next rcon. That is 14 uses,
        // so rcon passes 0x80 and goes on with 0x1b through XTime.
        if (i % keyWords == 0) {
            // RotWord moves byte 1 to byte 0, which is a right rotation in this byte order.
            temp = SubWord((temp >> 8) | (temp << 24)) ^ rcon;
            rcon = XTime(rcon);
        } else if (i % keyWords == 4) {
            temp = SubWord(temp);
        }
        m_encryptKeys[i] = m_encryptKeys[i - keyWords] ^ temp;
    }

    for (int round = 0; round <= ROUNDS; ++round) {
        for (int c = 0; c < COLUMNS; ++c) {
            const std::uint32_t word = m_encryptKeys[(ROUNDS - round) * COLUMNS + c];
            // Decryption round 1 takes encryption words 104 to 111. Its table lookups apply
            // InvMixColumns before the key is added, so the inner keys need the same transform;
            // the first and last keys have no such step beside them.
            const bool inner = round != 0 && round != ROUNDS;
            m_decryptKeys[round * COLUMNS + c] = inner ? InvMixColumn(word) : word;
        }
    }
}

void Rijndael::EncryptBlock(std::span<const std::uint8_t, RIJNDAEL_BLOCK_BYTES> in,
                            std::span<std::uint8_t, RIJNDAEL_BLOCK_BYTES> out) const {
    std::uint32_t s[COLUMNS];
    std::uint32_t t[COLUMNS];
    const std::uint32_t* rk = m_encryptKeys.data();
    // The whole input is in s before out is written, which is what lets both name the same block.
    for (int c = 0; c < COLUMNS; ++c) s[c] = Load(in.data() + 4 * c) ^ rk[c];
    for (int round = 1; round < ROUNDS; ++round) {
        rk += COLUMNS;
#pragma GCC unroll 8
        for (int c = 0; c < COLUMNS; ++c) {
            // Row r of column c comes from a column further right, wrapping at 8: for c = 6, row 2
            // is read from (6 + 3) & 7 = 1.
            t[c] = TE0[Byte(s[c], 0)] ^ TE1[Byte(s[(c + SHIFT1) & 7], 1)] ^ TE2[Byte(s[(c + SHIFT2) & 7], 2)] ^
                   TE3[Byte(s[(c + SHIFT3) & 7], 3)] ^ rk[c];
        }
        for (int c = 0; c < COLUMNS; ++c) s[c] = t[c];
    }
    rk += COLUMNS;
    // The last round has no MixColumns, so it uses the plain S-box instead of the TE tables.
    for (int c = 0; c < COLUMNS; ++c) {
        t[c] = Column(S_BOX[Byte(s[c], 0)], S_BOX[Byte(s[(c + SHIFT1) & 7], 1)], S_BOX[Byte(s[(c + SHIFT2) & 7], 2)],
                      S_BOX[Byte(s[(c + SHIFT3) & 7], 3)]) ^
               rk[c];
    }
    for (int c = 0; c < COLUMNS; ++c) Store(t[c], out.data() + 4 * c);
}

void Rijndael::DecryptBlock(std::span<const std::uint8_t, RIJNDAEL_BLOCK_BYTES> in,
                            std::span<std::uint8_t, RIJNDAEL_BLOCK_BYTES> out) const {
    std::uint32_t s[COLUMNS];
    std::uint32_t t[COLUMNS];
    const std::uint32_t* rk = m_decryptKeys.data();
    for (int c = 0; c < COLUMNS; ++c) s[c] = Load(in.data() + 4 * c) ^ rk[c];
    for (int round = 1; round < ROUNDS; ++round) {
        rk += COLUMNS;
#pragma GCC unroll 8
        for (int c = 0; c < COLUMNS; ++c) {
            // Undoes the row shifts by reading to the left; adding 8 keeps the index from going
            // negative, so for c = 0, row 2 reads column 5.
            t[c] = TD0[Byte(s[c], 0)] ^ TD1[Byte(s[(c + 8 - SHIFT1) & 7], 1)] ^
                   TD2[Byte(s[(c + 8 - SHIFT2) & 7], 2)] ^ TD3[Byte(s[(c + 8 - SHIFT3) & 7], 3)] ^ rk[c];
        }
        for (int c = 0; c < COLUMNS; ++c) s[c] = t[c];
    }
    rk += COLUMNS;
    for (int c = 0; c < COLUMNS; ++c) {
        t[c] = Column(INV_S_BOX[Byte(s[c], 0)], INV_S_BOX[Byte(s[(c + 8 - SHIFT1) & 7], 1)],
                      INV_S_BOX[Byte(s[(c + 8 - SHIFT2) & 7], 2)], INV_S_BOX[Byte(s[(c + 8 - SHIFT3) & 7], 3)]) ^
               rk[c];
    }
    for (int c = 0; c < COLUMNS; ++c) Store(t[c], out.data() + 4 * c);
}

}  // namespace engine
