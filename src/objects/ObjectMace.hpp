#pragma once
#include <cstdint>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/draw/SpriteRenderer.hpp"

namespace velspan {

// A mace on a chain that slams onto the floor below it and rises again, forever: wait at the top,
// drop, wait at the bottom, rise. With no floor under it on m_layer it never moves.
class ObjectMace : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_timeWaitStart", &ObjectMace::m_timeWaitStart},
                          engine::Field{"m_timeMove", &ObjectMace::m_timeMove},
                          engine::Field{"m_timeWaitEnd", &ObjectMace::m_timeWaitEnd},
                          engine::Field{"m_healthReduce", &ObjectMace::m_healthReduce},
                          engine::Field{"m_body", &ObjectMace::m_body}, engine::Field{"m_line", &ObjectMace::m_line},
                          engine::Field{"m_layer", &ObjectMace::m_layer}};
    }

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // Starts the drop, or replays it forwards from where it stands.
    void Move();
    int GetDamage() const { return m_healthReduce; }
    bool HasFloor() const { return m_hasFloor; }
    bool IsSoundPlaying() const { return static_cast<bool>(m_sound); }

    float m_timeWaitStart = 2;  // game seconds at the top before each drop
    float m_timeMove = 2;       // game seconds of the drop, and of the rise
    float m_timeWaitEnd = 2;    // game seconds at the bottom before the rise
    int m_healthReduce = 20;
    engine::Handle<engine::Object> m_body;          // the head; its pivot lands on the floor point
    engine::Handle<engine::SpriteRenderer> m_line;  // the chain, hung from the top
    int32_t m_layer = 0;                            // what counts as floor; never the mace's own
    engine::Vector2 m_startPos, m_endPos;
    engine::TweenHandle m_tween;
    bool m_shake = false;  // a ball is inside the mace's own zone
    engine::Handle<engine::Object> m_sound;  // the looping movement sound while the head moves
    float m_range = 0;     // half the zone's width: how far its sounds are heard

private:
    engine::Sequence WaitAtTop();
    engine::Sequence WaitAtBottom();
    void StartMoveSound();
    void StopMoveSound();
    void Chain();
    void Landed();
    void Rewound();

    bool m_hasFloor = false;
    int m_ballsInZone = 0;  // counted, so one of two balls leaving keeps the shake
};

// The head's damage trigger.
class ObjectMaceChild : public engine::Component {
public:
    static constexpr auto Fields() { return std::tuple{engine::Field{"m_parent", &ObjectMaceChild::m_parent}}; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Handle<ObjectMace> m_parent;
};

}  // namespace velspan
