/*
 * Lists, reads and writes the build's files, reporting failures through the caller's error list
 * instead of throwing for ordinary file errors. Names in messages are the short relative paths.
 */
#include "pack/BuildFiles.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pack {

namespace fs = std::filesystem;

std::vector<std::string> ListJsonFiles(const fs::path& root, const std::string& folder,
                                       std::vector<std::string>& errors) {
    std::vector<std::string> paths;
    const fs::path dir = root / folder;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return paths;
    // The error_code forms keep the iterator from throwing; a failed step sets ec, which ends the
    // loop and is reported after it.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            paths.push_back(fs::relative(it->path(), root, ec).generic_string());
    }
    if (ec) errors.push_back(folder + ": cannot be listed: " + ec.message());
    // Directory order is unspecified; sorting gives every run the same order of files and errors.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::optional<std::string> ReadTextFile(const fs::path& file, const std::string& name,
                                        std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(name + ": cannot be opened");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        errors.push_back(name + ": cannot be read");
        return std::nullopt;
    }
    return std::move(text).str();
}

bool WriteResourceFile(const fs::path& root, const std::string& path, std::span<const std::uint8_t> bytes,
                       std::vector<std::string>& errors) {
    const fs::path target = root / path;
    // Kept in the target's own folder, so the rename normally stays within one file system.
    const fs::path temporary = target.string() + ".tmp";
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        errors.push_back(path + ": cannot make its folder: " + ec.message());
        return false;
    }
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes out buffered bytes so that a late write error shows in the test below.
        out.flush();
        if (!out) {
            errors.push_back(path + ": cannot be written to " + temporary.string());
            return false;
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        errors.push_back(path + ": cannot be put in place: " + ec.message());
        // This overwrites ec, so the message has to be built first.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace pack
