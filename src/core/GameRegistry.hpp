#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ball/art/BallLook.hpp"
#include "core/AdsGrants.hpp"
#include "engine/scene/ComponentRegistry.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// What one area of the game hands the engine and the game at start-up: its component types
// (named by scene files), its skeleton drawers (named by skeleton data), the grants of its
// rewarded-video placements, and the resets of its static hubs (for tests). Any side may be
// absent: the packer builds scenes without drawing, the art tests draw without scenes.
// An area has one function, Register<Area>Area(GameRegistry&), listed once in app/GameAreas.cpp;
// a new object family, popup or service adds one line to its area's function:
//   registry.Component<ObjectDoor>("ObjectDoor");
//   registry.Drawer<DoorDrawer>("door");
//   registry.Grant(GameConstant::ADS_RIVIVE, [] { GameController::Rivive(); });
//   registry.Reset(&GameController::ResetEvents);
class GameRegistry {
public:
    using ResetFunction = std::function<void()>;

    GameRegistry(engine::ComponentRegistry* components, engine::SkeletonDrawerRegistry* drawers,
                 std::shared_ptr<const BallLookBook> looks = nullptr)
        : m_components(components), m_drawers(drawers),
          m_looks(looks ? std::move(looks) : std::make_shared<const BallLookBook>()) {}

    // Where the grants and the resets go (none: they are not collected).
    void CollectGrants(AdsGrants* grants) { m_grants = grants; }
    void CollectResets(std::vector<ResetFunction>* resets) { m_resets = resets; }

    template <class C>
    void Component(const std::string& name) {
        if (m_components) m_components->Add<C>(name);
    }

    template <class D, class... A>
    void Drawer(const std::string& kind, A&&... args) {
        if (m_drawers) m_drawers->Add(kind, std::make_unique<D>(std::forward<A>(args)...));
    }

    // What a completed video of placement grants. The plain form needs no datum; Amount forms
    // get the request's amount (none: logged, nothing granted); the full form sees the datum.
    void Grant(const std::string& placement, std::function<void()> grant) {
        Grant(placement, AdsGrants::Grant([grant = std::move(grant)](const std::string&, const AdsData&) { grant(); }));
    }
    void Grant(const std::string& placement, AdsGrants::Grant grant) {
        if (m_grants) m_grants->Add(placement, std::move(grant));
    }
    void GrantAmount(const std::string& placement, std::function<void(int)> grant) {
        Grant(placement, AdsGrants::WithAmount(std::move(grant)));
    }
    // The continuation of the request gives this placement's reward.
    void GrantNothing(const std::string& placement) { Grant(placement, AdsGrants::Nothing()); }

    // Puts a static hub back as at start-up; ResetGameStatics() runs every area's resets.
    void Reset(ResetFunction reset) {
        if (m_resets) m_resets->push_back(std::move(reset));
    }

    // The ball looks the ball drawers dress the balls with (empty: plain red and blue).
    const std::shared_ptr<const BallLookBook>& Looks() const { return m_looks; }

private:
    engine::ComponentRegistry* m_components;
    engine::SkeletonDrawerRegistry* m_drawers;
    std::shared_ptr<const BallLookBook> m_looks;
    AdsGrants* m_grants = nullptr;
    std::vector<ResetFunction>* m_resets = nullptr;
};

}  // namespace velspan
