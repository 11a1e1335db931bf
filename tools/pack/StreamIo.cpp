/*
 * Moves whole streams to and from memory in one call, and turns C stream failures into a logged
 * line and an empty or false result.
 */
#include "pack/StreamIo.hpp"

#include <cerrno>
#include <cstring>

#include "engine/log/Log.hpp"

namespace pack {

std::optional<std::string> ReadAll(std::FILE* stream, const char* what) {
    std::string data;
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) data.append(buffer, got);
    // fread returns 0 at the end of the stream and on an error alike; only ferror tells them
    // apart.
    if (std::ferror(stream)) {
        engine::Log::Error("Cannot read %s: %s", what, std::strerror(errno));
        return std::nullopt;
    }
    return data;
}

bool WriteAll(std::FILE* stream, std::span<const std::uint8_t> bytes, const char* what) {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    // fwrite may only have filled the buffer, so a full disk or closed pipe can first show up in
    // the flush.
    if (!written || std::fflush(stream) != 0) {
        engine::Log::Error("Cannot write %s: %s", what, std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace pack
