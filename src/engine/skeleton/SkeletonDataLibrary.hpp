#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.hpp"

namespace engine {

// The skeleton data the game can name, found by name. Loaded from a folder of JSON files (each
// named by its file stem) or from texts the resource loader hands over. Skeleton components look
// their data up in the library bound as current when they are built.
class SkeletonDataLibrary {
public:
    SkeletonDataLibrary() = default;
    SkeletonDataLibrary(const SkeletonDataLibrary&) = delete;
    SkeletonDataLibrary& operator=(const SkeletonDataLibrary&) = delete;

    // Loads every *.json file directly under folder; returns how many loaded. A missing folder or
    // an unreadable or bad file is logged and skipped.
    int LoadFolder(const std::filesystem::path& folder);
    // Parses text as the data named name, replacing any data of that name. Element errors are
    // logged and the rest is kept; false (logged) when the text is not skeleton data at all.
    bool LoadText(const std::string& name, std::string_view text);
    void Add(SkeletonData data);

    // nullptr when no data has that name. Holders keep their copy alive across a reload.
    std::shared_ptr<const SkeletonData> Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    size_t Size() const { return m_data.size(); }

    // The library skeleton components use, bound for a scope; null when none is bound.
    static SkeletonDataLibrary* Current();

    class Binder {
    public:
        explicit Binder(SkeletonDataLibrary& library);
        ~Binder();
        Binder(const Binder&) = delete;
        Binder& operator=(const Binder&) = delete;

    private:
        SkeletonDataLibrary* m_previous;
    };

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> m_data;
};

}  // namespace engine
