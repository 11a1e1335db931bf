#pragma once
#include <cstdint>
#include <vector>
#include <string>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace engine {
class Transform;
}

namespace velspan {

class CharacterController2D;
class Player;

// A box a ball pushes. A ball in the box's carrier trigger rides it as a child; while that ball
// walks against something ahead, the box slides along its own local left axis (times the walk
// direction) at PUSH_SPEED and the ball keeps its place in the world.
class ObjectBox : public engine::Component {
public:
    static constexpr float PUSH_SPEED = 2;  // world units per second

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_rigidbody", &ObjectBox::m_rigidbody},
                          engine::Field{"m_layer", &ObjectBox::m_layer},
                          engine::Field{"m_velocity", &ObjectBox::m_velocity}};
    }

    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void OnPlayerMove(int direction, const std::string& tag, engine::Transform& sender);

    int GetCounter() const { return m_counter; }

    engine::Handle<engine::Rigidbody2D> m_rigidbody;  // its object is what moves
    int32_t m_layer = 0;                              // not used
    engine::Vector3 m_velocity;                       // not used
    int m_counter = 0;                                // balls taken in and not yet let go

private:
    // The move reports of the balls riding the box. The ball may go first (the level unloads),
    // so each is taken off only while its controller still lives.
    void Hear(CharacterController2D* controller);
    void StopHearing(CharacterController2D* controller);
    std::vector<engine::Handle<CharacterController2D>> m_heard;
};

}  // namespace velspan
