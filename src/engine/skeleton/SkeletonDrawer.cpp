/*
 * Maps a skeleton kind to the drawer that paints it and forwards each pose to the right one. The
 * registry owns its drawers, and Find lends out plain pointers. A Binder makes a registry current
 * for a scope and restores the previous one afterwards, so nested binders must end in reverse
 * order.
 */
#include "engine/skeleton/SkeletonDrawer.hpp"

#include "engine/log/Log.hpp"

namespace engine {
namespace {

SkeletonDrawerRegistry* g_current = nullptr;

}  // namespace

void SkeletonDrawerRegistry::Add(const std::string& kind, std::unique_ptr<SkeletonDrawer> drawer) {
    if (m_drawers.count(kind)) Log::Warning("skeleton drawers: kind %s registered again; the new drawer is used", kind.c_str());
    // Replacing destroys the old drawer, so pointers obtained from Find for this kind must not be
    // kept across it.
    m_drawers[kind] = std::move(drawer);
}

SkeletonDrawer* SkeletonDrawerRegistry::Find(std::string_view kind) const {
    auto it = m_drawers.find(kind);
    return it == m_drawers.end() ? nullptr : it->second.get();
}

bool SkeletonDrawerRegistry::Draw(Painter& painter, const SkeletonPose& pose) {
    SkeletonDrawer* drawer = Find(pose.kind);
    if (!drawer) {
        // insert reports true only for a kind not yet in the set, which limits the message to one
        // per kind instead of one per frame.
        if (m_reportedMissing.insert(std::string(pose.kind)).second)
            Log::Error("skeleton drawers: no drawer for kind %.*s; such skeletons stay invisible",
                       static_cast<int>(pose.kind.size()), pose.kind.data());
        return false;
    }
    drawer->Draw(painter, pose);
    return true;
}

SkeletonDrawerRegistry* SkeletonDrawerRegistry::Current() { return g_current; }

SkeletonDrawerRegistry::Binder::Binder(SkeletonDrawerRegistry& registry) : m_previous(g_current) { g_current = &registry; }
SkeletonDrawerRegistry::Binder::~Binder() { g_current = m_previous; }

}  // namespace engine
