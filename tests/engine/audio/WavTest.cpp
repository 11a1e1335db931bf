/*
 * Checks the WAV reader and the mono encoder against byte buffers built in memory. One test reads
 * back the encoder's own output; the table tests assemble files through Build, whose small Put
 * helpers append to one growing buffer, so call order is file order. Header fields and data size
 * are varied independently, which lets a case lie about its length or leave out a chunk. Accepted
 * files are judged by their length in seconds, rejected ones by a non-empty reason.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/Wav.hpp"

namespace {

using engine::Wav;
using Bytes = std::vector<std::uint8_t>;

// Appends the lowest byte first, the order RIFF uses, whatever the host's own order: 22050
// (0x5622) becomes 22 56 00 00.
void PutU32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void PutU16(Bytes& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void PutTag(Bytes& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(t[i]));
}

struct Format {
    std::uint16_t tag = 1, channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
};

// A hand-made file: optional odd-sized chunk first, then fmt, then data declaring `declared` bytes.
Bytes Build(Format f, std::uint32_t dataBytes, std::uint32_t declared, bool oddChunkFirst = false, bool withFmt = true,
            bool withData = true) {
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size stays 0 even in files expected to load, so the reader must not depend on it.
    PutU32(b, 0);
    PutTag(b, "WAVE");
    if (oddChunkFirst) {
        PutTag(b, "LIST");
        // The chunk size says 3 although four bytes follow, because RIFF leaves the pad byte out
        // of the count. A reader that skips just 3 lands one byte before "fmt ".
        PutU32(b, 3);
        b.insert(b.end(), {1, 2, 3, 0});  // three bytes plus the pad byte
    }
    if (withFmt) {
        // Bytes per frame: 2 channels of 16 bits give 4. With zero channels this is 0, so a reader
        // must reject that before dividing by it.
        std::uint16_t align = std::uint16_t(f.channels * f.bits / 8);
        PutTag(b, "fmt ");
        PutU32(b, 16);
        PutU16(b, f.tag);
        PutU16(b, f.channels);
        PutU32(b, f.rate);
        PutU32(b, f.rate * align);
        PutU16(b, align);
        PutU16(b, f.bits);
    }
    if (withData) {
        PutTag(b, "data");
        PutU32(b, declared);
        // Appends dataBytes of silence regardless of what was declared, so a header can promise
        // more than the buffer holds.
        b.resize(b.size() + dataBytes, 0);
    }
    return b;
}

TEST(AudioWav, EncodedMonoReadsBack) {
    Bytes bytes = Wav::EncodeMono16(std::vector<std::int16_t>(11025, 7), 22050);
    auto info = Wav::ReadInfo(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->FrameCount(), 11025u);
    EXPECT_DOUBLE_EQ(info->LengthSeconds(), 0.5);
    // Copied with memcpy because a byte buffer gives no alignment promise for a 16-bit read.
    std::int16_t first;
    std::memcpy(&first, bytes.data() + info->dataOffset, 2);
    EXPECT_EQ(first, 7);
}

TEST(AudioWav, LengthFromHeaderCases) {
    struct Case {
        const char* what;
        Bytes bytes;
        double seconds;
    };
    Format stereo{1, 2, 44100, 16};
    Format floats{3, 1, 48000, 32};
    // Two rows declare more than is present, and the bytes present win: 4410 bytes / 2 per frame =
    // 2205 frames, and 2205 / 22050 = 0.1 s.
    Case cases[] = {
        {"stereo frames are four bytes", Build(stereo, 44100 * 4, 44100 * 4), 1.0},
        {"float samples", Build(floats, 24000 * 4, 24000 * 4), 0.5},
        {"odd chunk before fmt is padded", Build({}, 22050 * 2, 22050 * 2, true), 1.0},
        {"data cut short keeps what is there", Build({}, 2205 * 2, 22050 * 2), 0.1},
        {"streaming size marker", Build({}, 2205 * 2, 0xFFFFFFFFu), 0.1},
        {"empty data", Build({}, 0, 0), 0.0},
    };
    for (const Case& c : cases) {
        auto info = Wav::ReadInfo(c.bytes);
        ASSERT_TRUE(info) << c.what;
        EXPECT_NEAR(info->LengthSeconds(), c.seconds, 1e-9) << c.what;
    }
}

TEST(AudioWav, RejectsUnusableFiles) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes notRiff = Build({}, 4, 4);
    notRiff[0] = 'X';
    Case cases[] = {
        {"empty", {}},
        {"not RIFF", notRiff},
        {"no fmt", Build({}, 4, 4, false, false, true)},
        {"no data", Build({}, 0, 0, false, true, false)},
        {"compressed format", Build({2, 1, 22050, 4}, 4, 4)},
        {"no channels", Build({1, 0, 22050, 16}, 4, 4)},
        {"no sample rate", Build({1, 1, 0, 16}, 4, 4)},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(Wav::ReadInfo(c.bytes, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

}  // namespace
