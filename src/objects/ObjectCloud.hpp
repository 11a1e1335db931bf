#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace engine {
class TrackEntry;
struct Collision2D;
}  // namespace engine

namespace velspan {

// A cloud platform: m_timeShow seconds after a ball lands on it, it vanishes for m_timeHide
// seconds and comes back; while the ball that landed stays on, it keeps doing so.
class ObjectCloud : public engine::Component {
public:
    enum class State { Idle = 0, Waking = 1, Show = 2, Hide = 3 };

    static constexpr float SOUND_DISTANCE = 5;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_timeShow", &ObjectCloud::m_timeShow},
                          engine::Field{"m_timeHide", &ObjectCloud::m_timeHide}};
    }

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

    void OnAnimComplete(engine::TrackEntry& entry);

    State GetState() const { return m_state; }
    bool IsLoop() const { return m_loop; }

    float m_timeShow = 5;  // game seconds the cloud holds after a landing
    float m_timeHide = 2;  // game seconds it stays gone
    engine::Handle<engine::BoxCollider2D> m_collider;        // its own, taken at the first frame
    engine::Handle<engine::SkeletonAnimation> m_animation;   // its own, taken at the first frame
    bool m_loop = false;   // cycle again after coming back
    State m_state = State::Idle;

private:
    engine::Sequence Fade();
    engine::Sequence ShowAgain();
    void Play(const char* animation, bool loop);
    void Sound(const char* clip);
};

}  // namespace velspan
