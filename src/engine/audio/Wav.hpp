#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the header of a RIFF/WAVE file says about its sample data.
struct WavInfo {
    int formatTag = 0;         // 1 = integer PCM, 3 = float, 0xFFFE = extensible
    int channels = 0;
    int sampleRate = 0;        // frames per second
    int bitsPerSample = 0;
    int blockAlign = 0;        // bytes per frame
    std::size_t dataOffset = 0;
    std::size_t dataBytes = 0; // clamped to what the file really holds

    std::size_t FrameCount() const;
    double LengthSeconds() const;
};

// Reads WAV headers and writes the 16-bit mono files our clips are made of.
// We read the header ourselves so a clip's length is known without an audio device.
class Wav {
public:
    // Empty when the bytes are not a usable WAV; `error` then says why.
    static std::optional<WavInfo> ReadInfo(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);

    static std::vector<std::uint8_t> EncodeMono16(const std::vector<std::int16_t>& samples, int sampleRate);

    // Whole file into memory; false (and a log line) when it cannot be read.
    static bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out);
    static bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
};

}  // namespace engine
