#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// File helpers of the device stand-ins, which keep their state under the data folder.
namespace ServiceFiles {

// The whole file; nullopt when it does not exist. A file that exists but cannot be read is
// reported through readFailed (when given) and also gives nullopt.
std::optional<std::string> Read(const std::filesystem::path& path, bool* readFailed = nullptr);
// Writes path + ".tmp", flushes it, renames it over path and flushes the folder, so a crash
// leaves the old file or the new one, whole. False, logged, on failure.
bool WriteAtomically(const std::filesystem::path& path, std::string_view text);
// Appends one line (a newline is added) and flushes it. False, logged, on failure.
bool AppendLine(const std::filesystem::path& path, std::string_view line);
// Appends {"event": name, "parameters": parameters} as one JSON line.
bool AppendEvent(const std::filesystem::path& path, const std::string& name, const nlohmann::json& parameters);
// Renames a damaged file to path + ".damaged-<n>" (the first free n); @return the new name,
// empty when the rename failed.
std::filesystem::path KeepAside(const std::filesystem::path& path);

}  // namespace ServiceFiles
}  // namespace engine
