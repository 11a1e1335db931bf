#pragma once
#include <tuple>
#include <vector>

#include "core/PlayerType.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"
#include "engine/draw/SpriteRenderer.hpp"

namespace velspan {

class Player;

// A mine cart on a rail. A ball inside it rides along and steers it: while any ball is in the
// cart, left and right move the cart's target along the rail, and the cart body eases toward the
// target while one of its balls is the driven one.
class ObjectCarTruckle : public engine::Component {
public:
    static constexpr float STEP = 0.1f;           // target move per held input step, world units
    static constexpr float RAIL_MARGIN = 2.3f;    // rail width the cart body itself takes
    static constexpr float EASE = 0.05f;          // share of the way to the target per frame
    static constexpr float WHEEL_TURN = 2000.0f;  // degrees the wheels aim for per unit moved

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_truckle", &ObjectCarTruckle::m_truckle},
                          engine::Field{"m_line", &ObjectCarTruckle::m_line},
                          engine::Field{"m_wheelLeft", &ObjectCarTruckle::m_wheelLeft},
                          engine::Field{"m_wheelRight", &ObjectCarTruckle::m_wheelRight}};
    }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void OnMoveLeft(PlayerType playerType);
    void OnMoveRight(PlayerType playerType);

    engine::Vector3 GetTarget() const { return m_target; }
    bool IsListening() const { return !m_input.Empty(); }

    engine::Handle<engine::Object> m_truckle;  // the cart body that runs along the rail
    engine::Handle<engine::SpriteRenderer> m_line;  // the rail: its width sets the travel
    engine::Handle<engine::Object> m_wheelLeft, m_wheelRight;
    engine::Vector3 m_target;    // local position the body eases toward
    engine::Vector3 m_startPos;  // the body's local position at the first frame: the left end
    float m_lastPosX = 0;
    std::vector<engine::Handle<Player>> m_players;

private:
    void Clamp();
    engine::Subscriptions m_input;  // the pad's left and right, while a ball is in the cart
};

// The rail's layout, for level editing only: the game never calls it.
class ObjectCar : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_startPoint", &ObjectCar::m_startPoint},
                          engine::Field{"m_endPoint", &ObjectCar::m_endPoint},
                          engine::Field{"m_startPointObj", &ObjectCar::m_startPointObj},
                          engine::Field{"m_endPointObj", &ObjectCar::m_endPointObj},
                          engine::Field{"m_line", &ObjectCar::m_line}, engine::Field{"m_truckle", &ObjectCar::m_truckle}};
    }

    void InitPoint();
    engine::Vector2 GetStartPoint() const;
    engine::Vector2 GetEndPoint() const;
    void UpdatePos(engine::Vector2 startPos, engine::Vector2 endPos);
    void UpdateLine();

    engine::Vector2 m_startPoint, m_endPoint;  // local
    engine::Handle<engine::Object> m_startPointObj, m_endPointObj;
    engine::Handle<engine::SpriteRenderer> m_line;
    engine::Handle<engine::Object> m_truckle;
};

}  // namespace velspan
