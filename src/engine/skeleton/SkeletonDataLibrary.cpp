/*
 * Keeps parsed skeleton data by name and hands out shared, constant pointers to it. Folder files
 * and single texts both go through LoadText, which parses, logs what the parser reported and
 * stores the result with Add. A Binder makes one library the current one for its lifetime through
 * the file-wide g_current, which is where SetUpSkeleton looks.
 */
#include "engine/skeleton/SkeletonDataLibrary.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/log/Log.hpp"

namespace engine {
namespace {

SkeletonDataLibrary* g_current = nullptr;

}  // namespace

int SkeletonDataLibrary::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Error("skeletons: no folder %s; no skeleton data loaded", folder.string().c_str());
        return 0;
    }
    std::vector<std::filesystem::path> files;
    // Subfolders are not entered, and the extension is compared exactly, so a file ending in .JSON
    // is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // the same log order on every run
    int loaded = 0;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Catches a file that could not be opened. An empty file gets past this and is then
        // rejected by the parser as invalid JSON.
        if (!in) {
            Log::Error("skeletons: cannot read %s; skipped", path.string().c_str());
            continue;
        }
        loaded += LoadText(path.stem().string(), text.str()) ? 1 : 0;
    }
    return loaded;
}

bool SkeletonDataLibrary::LoadText(const std::string& name, std::string_view text) {
    std::vector<std::string> errors;
    std::optional<SkeletonData> data = SkeletonData::Parse(name, text, errors);
    for (const std::string& e : errors) Log::Error("skeleton data %s", e.c_str());
    if (!data) return false;
    Add(std::move(*data));
    return true;
}

void SkeletonDataLibrary::Add(SkeletonData data) {
    // The name is copied out first because the data, its name included, is moved from on the next
    // line. Replacing an entry swaps only the map's pointer.
    std::string name = data.GetName();
    m_data[name] = std::make_shared<const SkeletonData>(std::move(data));
}

std::shared_ptr<const SkeletonData> SkeletonDataLibrary::Find(std::string_view name) const {
    auto it = m_data.find(name);
    return it == m_data.end() ? nullptr : it->second;
}

std::vector<std::string> SkeletonDataLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, data] : m_data) names.push_back(name);
    return names;
}

SkeletonDataLibrary* SkeletonDataLibrary::Current() { return g_current; }

// Remembers the library bound before, so binders can nest. They must be destroyed in reverse order
// of creation, or g_current ends up at the wrong library.
SkeletonDataLibrary::Binder::Binder(SkeletonDataLibrary& library) : m_previous(g_current) { g_current = &library; }
SkeletonDataLibrary::Binder::~Binder() { g_current = m_previous; }

}  // namespace engine
