#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

// A spring that flings a ball along its own up axis. While one spring holds a ball every spring
// is blocked; the block ends when that ball leaves the spring, or is gone, or the spring is.
class ObjectSprings : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_force", &ObjectSprings::m_force},
                          engine::Field{"m_animator", &ObjectSprings::m_animator}};
    }

    // Shared by all springs: true while some spring holds a ball.
    static inline engine::Event<bool> m_triggerEvent;

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void OnTrigger(bool status) { m_collid = status; }
    bool IsHolding() const { return m_holding; }

    float m_force = 4500;
    engine::Handle<engine::SkeletonAnimation> m_animator;  // "animation"
    bool m_collid = false;

private:
    void Release();
    engine::Handle<engine::Object> m_held;  // the ball this spring launched and still holds
    bool m_holding = false;
};

}  // namespace velspan
