#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pack {

// The .json files under root/folder, at any depth, as paths relative to root with "/" separators,
// sorted. A missing folder gives none; a folder that cannot be listed adds an error.
std::vector<std::string> ListJsonFiles(const std::filesystem::path& root, const std::string& folder,
                                       std::vector<std::string>& errors);

// A whole file; none, with an error naming it, when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, const std::string& name,
                                        std::vector<std::string>& errors);

// Writes root/path through a temporary file renamed over the old one, so an interrupted build never
// leaves half a resource; folders are made as needed. False, with an error, on failure.
bool WriteResourceFile(const std::filesystem::path& root, const std::string& path,
                       std::span<const std::uint8_t> bytes, std::vector<std::string>& errors);

}  // namespace pack
