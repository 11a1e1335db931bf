#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::SafeFile {

// The whole file; nullopt when it does not exist. A file that exists but cannot be read is
// logged, reported through readFailed (when given) and also gives nullopt.
std::optional<std::string> Read(const std::filesystem::path& path, bool* readFailed = nullptr);

// Writes path + ".tmp", flushes it, renames it over path and flushes the folder, so neither a
// crash nor a power cut leaves half a file or none. False, logged, on failure.
bool WriteAtomically(const std::filesystem::path& path, std::string_view text);

// Renames a damaged file to path + ".damaged-<n>" (the first free n, so an earlier kept file is
// never overwritten); the new name, or empty when the rename failed.
std::filesystem::path KeepAside(const std::filesystem::path& path);

// Flushes a folder's entries to disk; without it a power cut may undo a rename.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace engine::SafeFile
