/*
 * Reads whole files and replaces them through a temporary sibling. WriteAtomically must write,
 * flush, sync, rename and then flush the folder in that order: renaming before the data is on disk
 * could leave an incomplete file under the final name. No state is kept between calls.
 */
#include "engine/prefs/SafeFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/log/Log.hpp"

namespace engine::SafeFile {

namespace fs = std::filesystem;

namespace {
fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    fs::path p = path;
    // += joins without a separator, so "a/p.json" becomes "a/p.json.tmp" in the same folder, which
    // keeps the rename on one file system.
    p += suffix;
    return p;
}

}  // namespace

bool SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::optional<std::string> Read(const fs::path& path, bool* readFailed) {
    if (readFailed) *readFailed = false;
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    if (in) buffer << in.rdbuf();
    // An empty file sets failbit on buffer, not on in, so it gives an empty string rather than a
    // read failure.
    if (!in || in.bad()) {
        Log::Error("cannot read %s", path.c_str());
        if (readFailed) *readFailed = true;
        return std::nullopt;
    }
    return std::move(buffer).str();
}

bool WriteAtomically(const fs::path& path, std::string_view text) {
    const fs::path tmp = WithSuffix(path, ".tmp");
    const fs::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    FILE* file = std::fopen(tmp.c_str(), "wb");
    if (!file) {
        Log::Error("cannot create %s: %s", tmp.c_str(), std::strerror(errno));
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Each call stands left of && so that it runs even after an earlier failure; fclose below must
    // run to release the handle.
    written = std::fflush(file) == 0 && written;
    written = ::fsync(fileno(file)) == 0 && written;
    const int savedErrno = errno;
    written = std::fclose(file) == 0 && written;
    if (!written) {
        Log::Error("cannot write %s: %s", tmp.c_str(), std::strerror(savedErrno));
        fs::remove(tmp, ec);
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("cannot replace %s: %s", path.c_str(), std::strerror(errno));
        fs::remove(tmp, ec);
        return false;
    }
    // The new file is already in place, so a failure here only warns.
    if (!SyncFolder(folder)) Log::Warning("cannot flush the folder of %s", path.c_str());
    return true;
}

fs::path KeepAside(const fs::path& path) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        fs::path kept = WithSuffix(path, ".damaged-" + std::to_string(n));
        if (fs::exists(kept, ec)) continue;
        fs::rename(path, kept, ec);
        if (ec) {
            Log::Error("cannot move %s aside: %s", path.c_str(), ec.message().c_str());
            return {};
        }
        return kept;
    }
    return {};
}

}  // namespace engine::SafeFile
