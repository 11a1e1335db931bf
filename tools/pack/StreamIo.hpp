#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

namespace pack {

// The whole stream as bytes; none (logged, naming what) on a read error.
std::optional<std::string> ReadAll(std::FILE* stream, const char* what);

// false (logged) when the bytes could not all be written and flushed.
bool WriteAll(std::FILE* stream, std::span<const std::uint8_t> bytes, const char* what);

}  // namespace pack
