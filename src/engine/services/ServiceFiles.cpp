/*
 * Appends text lines to files under the data folder, creating the folder when needed. AppendEvent
 * builds the JSON for one event and passes it to AppendLine, which opens and closes the file on
 * each call.
 */
#include "engine/services/ServiceFiles.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/Log.hpp"
#include "engine/prefs/SafeFile.hpp"

namespace engine::ServiceFiles {

namespace fs = std::filesystem;

bool AppendLine(const fs::path& path, std::string_view line) {
    const fs::path folder = path.parent_path();
    std::error_code ec;
    // The error code is not checked here; if the folder could not be made, fopen fails and reports
    // it.
    if (!folder.empty()) fs::create_directories(folder, ec);
    FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) {
        Log::Error("cannot open %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // The call stands left of && so that it runs even after an earlier failure; the same holds for
    // fflush and fclose below.
    written = std::fputc('\n', file) != EOF && written;
    written = std::fflush(file) == 0 && written;
    // Saved now because fclose may change errno.
    const int savedErrno = errno;
    written = std::fclose(file) == 0 && written;
    if (!written) Log::Error("cannot append to %s: %s", path.c_str(), std::strerror(savedErrno));
    return written;
}

bool AppendEvent(const fs::path& path, const std::string& name, const nlohmann::json& parameters) {
    nlohmann::json line;
    line["event"] = name;
    line["parameters"] = parameters;
    // Invalid UTF-8 in a name is replaced, never thrown.
    return AppendLine(path, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine::ServiceFiles
