// The preference store: any bytes as the file it loads, then saved and loaded again; the second
// load must read back every value the first one kept.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTarget.hpp"
#include "engine/prefs/PreferenceStore.hpp"

namespace {

// A folder of this process's own, in memory when the system has one, emptied for each input.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        return base / ("velspan-fuzz-prefs-" + std::to_string(getpid()));
    }();
    return folder;
}

}  // namespace

VELSPAN_FUZZ_TARGET(prefs) {
    std::error_code error;
    std::filesystem::remove_all(Folder(), error);
    std::filesystem::create_directories(Folder(), error);
    const std::filesystem::path path = Folder() / "prefs.json";
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::PreferenceStore store(path);
    const int32_t number = store.GetInt("level", -1);
    const std::string text = store.GetString("skin", "none");
    const bool hasLevel = store.HasKey("level"), hasSkin = store.HasKey("skin");
    if (!store.Save()) return 0;
    engine::PreferenceStore again(path);
    if (again.HasKey("level") != hasLevel || again.HasKey("skin") != hasSkin || again.GetInt("level", -1) != number ||
        again.GetString("skin", "none") != text)
        __builtin_trap();
    std::filesystem::remove_all(Folder(), error);
    return 0;
}
