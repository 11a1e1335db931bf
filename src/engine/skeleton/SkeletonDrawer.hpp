#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonPose.hpp"

namespace engine {

class Painter;

// Paints one kind of skeleton in a pose. The painter's coordinates are skeleton units with y up
// around the skeleton's origin; flips and the interface fit are already applied.
class SkeletonDrawer {
public:
    virtual ~SkeletonDrawer() = default;
    virtual void Draw(Painter& painter, const SkeletonPose& pose) = 0;
};

// The drawer for each skeleton kind. The game registers its drawers; skeleton components draw
// through the registry bound as current.
class SkeletonDrawerRegistry {
public:
    SkeletonDrawerRegistry() = default;
    SkeletonDrawerRegistry(const SkeletonDrawerRegistry&) = delete;
    SkeletonDrawerRegistry& operator=(const SkeletonDrawerRegistry&) = delete;

    // Registers the drawer of kind; a second one for the same kind replaces the first (logged).
    void Add(const std::string& kind, std::unique_ptr<SkeletonDrawer> drawer);
    SkeletonDrawer* Find(std::string_view kind) const;
    size_t Size() const { return m_drawers.size(); }

    // Paints pose with the drawer of its kind; a kind without one is logged once and drawn as
    // nothing (false).
    bool Draw(Painter& painter, const SkeletonPose& pose);

    static SkeletonDrawerRegistry* Current();

    class Binder {
    public:
        explicit Binder(SkeletonDrawerRegistry& registry);
        ~Binder();
        Binder(const Binder&) = delete;
        Binder& operator=(const Binder&) = delete;

    private:
        SkeletonDrawerRegistry* m_previous;
    };

private:
    std::map<std::string, std::unique_ptr<SkeletonDrawer>, std::less<>> m_drawers;
    std::set<std::string, std::less<>> m_reportedMissing;
};

}  // namespace engine
