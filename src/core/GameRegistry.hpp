#pragma once
#include <memory>
#include <string>
#include <utility>

#include "ball/art/BallLook.hpp"
#include "engine/scene/ComponentRegistry.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// What one area of the game hands the engine at start-up: its component types (named by scene
// files) and its skeleton drawers (named by skeleton data). Either side may be absent: the packer
// builds scenes without drawing, the art tests draw without scenes.
// An area has one function, Register<Area>Area(GameRegistry&), listed once in app/GameAreas.cpp;
// a new object family, popup or service adds one line to its area's function.
class GameRegistry {
public:
    GameRegistry(engine::ComponentRegistry* components, engine::SkeletonDrawerRegistry* drawers,
                 std::shared_ptr<const BallLookBook> looks = nullptr)
        : m_components(components), m_drawers(drawers),
          m_looks(looks ? std::move(looks) : std::make_shared<const BallLookBook>()) {}

    template <class C>
    void Component(const std::string& name) {
        if (m_components) m_components->Add<C>(name);
    }

    template <class D, class... A>
    void Drawer(const std::string& kind, A&&... args) {
        if (m_drawers) m_drawers->Add(kind, std::make_unique<D>(std::forward<A>(args)...));
    }

    // The ball looks the ball drawers dress the balls with (empty: plain red and blue).
    const std::shared_ptr<const BallLookBook>& Looks() const { return m_looks; }

private:
    engine::ComponentRegistry* m_components;
    engine::SkeletonDrawerRegistry* m_drawers;
    std::shared_ptr<const BallLookBook> m_looks;
};

}  // namespace velspan
