#include "engine/audio/Wav.hpp"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/log/Log.hpp"

namespace engine {
namespace {

std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint16_t ReadU16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

std::optional<WavInfo> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

std::size_t WavInfo::FrameCount() const { return blockAlign > 0 ? dataBytes / std::size_t(blockAlign) : 0; }

double WavInfo::LengthSeconds() const { return sampleRate > 0 ? double(FrameCount()) / double(sampleRate) : 0.0; }

std::optional<WavInfo> Wav::ReadInfo(const std::vector<std::uint8_t>& bytes, std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF/WAVE file");
    WavInfo info;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t pos = 12;
    // Chunks are walked in order; an odd-sized chunk is followed by one pad byte.
    while (pos + 8 <= bytes.size() && !haveData) {
        const std::uint8_t* head = bytes.data() + pos;
        std::size_t size = ReadU32(head + 4);
        std::size_t body = pos + 8;
        std::size_t available = bytes.size() - body;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) return Fail(error, "format chunk too short");
            const std::uint8_t* f = bytes.data() + body;
            info.formatTag = ReadU16(f);
            info.channels = ReadU16(f + 2);
            info.sampleRate = int(ReadU32(f + 4));
            info.blockAlign = ReadU16(f + 12);
            info.bitsPerSample = ReadU16(f + 14);
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            info.dataOffset = body;
            info.dataBytes = size < available ? size : available;  // a cut-off file keeps what it has
            haveData = true;
        }
        if (size > available) break;
        pos = body + size + (size & 1);
    }
    if (!haveFormat) return Fail(error, "no format chunk");
    if (!haveData) return Fail(error, "no data chunk");
    if (info.formatTag != 1 && info.formatTag != 3 && info.formatTag != 0xFFFE) return Fail(error, "unsupported sample format");
    if (info.channels <= 0 || info.sampleRate <= 0 || info.blockAlign <= 0 || info.bitsPerSample <= 0)
        return Fail(error, "bad format values");
    return info;
}

std::vector<std::uint8_t> Wav::EncodeMono16(const std::vector<std::int16_t>& samples, int sampleRate) {
    std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // integer PCM
    PutU16(out, 1);  // mono
    PutU32(out, std::uint32_t(sampleRate));
    PutU32(out, std::uint32_t(sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t s : samples) PutU16(out, std::uint16_t(s));
    return out;
}

bool Wav::ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("audio: cannot open %s", path.c_str());
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Warning("audio: cannot read %s", path.c_str());
        return false;
    }
    return true;
}

bool Wav::WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        Log::Error("audio: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
