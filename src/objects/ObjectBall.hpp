#pragma once
#include <tuple>

#include "core/PlayerType.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Effector2D.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

// A little ball trapped in a bubble. Any collider that touches its trigger frees it (a ball, a
// pushed box, a monster); the freed ball lowers its colour's remaining points at once. It is not
// counted at level start, so a colour's count may fall below zero.
class ObjectBall : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_playerType", &ObjectBall::m_playerType},
                          engine::Field{"m_body", &ObjectBall::m_body}, engine::Field{"m_top", &ObjectBall::m_top},
                          engine::Field{"m_effector", &ObjectBall::m_effector},
                          engine::Field{"m_skeleton", &ObjectBall::m_skeleton}};
    }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool IsFreed() const { return m_dead; }

    PlayerType m_playerType = PlayerType::Red;
    engine::Handle<engine::BoxCollider2D> m_body;
    engine::Handle<engine::BoxCollider2D> m_top;
    engine::Handle<engine::Effector2D> m_effector;
    engine::Handle<engine::SkeletonAnimation> m_skeleton;

private:
    void OnHelpLoop(engine::TrackEntry& entry);
    void OnHitComplete(engine::TrackEntry& entry);

    bool m_dead = false;
};

}  // namespace velspan
