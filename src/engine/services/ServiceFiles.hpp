#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/prefs/SafeFile.hpp"

namespace engine {

// File helpers of the device stand-ins, which keep their state under the data folder.
namespace ServiceFiles {

// Reading, atomic writing and keeping damaged files aside are the engine's safe-file helpers.
using SafeFile::Read;
using SafeFile::WriteAtomically;
using SafeFile::KeepAside;

// Appends one line (a newline is added) and flushes it. False, logged, on failure.
bool AppendLine(const std::filesystem::path& path, std::string_view line);
// Appends {"event": name, "parameters": parameters} as one JSON line.
bool AppendEvent(const std::filesystem::path& path, const std::string& name, const nlohmann::json& parameters);

}  // namespace ServiceFiles
}  // namespace engine
