#pragma once
#include <tuple>

#include "core/PlayerType.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// A point of one colour (tag "star" in the level data). The hub counts the stars of each colour at
// level start by this component's playerType; only the ball of that colour takes it, and its point
// is counted 1 s after the touch, while the icon flies to the HUD. Children 1 and 2 are the looks
// hidden at the touch; m_effect is the hidden burst.
class ObjectStar : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"playerType", &ObjectStar::playerType},
                          engine::Field{"m_effect", &ObjectStar::m_effect}};
    }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool IsTaken() const { return m_stop; }

    PlayerType playerType = PlayerType::Red;
    engine::Handle<engine::Object> m_effect;

    static constexpr float POINT_DELAY = 1.0f;  // s from the touch to the counted point

private:
    engine::Sequence CountPoint();

    bool m_stop = false;
};

}  // namespace velspan
