#pragma once
#include <tuple>

#include "ball/Player.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"

namespace velspan {

// Lets level objects find the ball that owns a child collider.
class PlayerChild : public engine::Component {
public:
    engine::Handle<Player> player;

    static constexpr auto Fields() { return std::tuple{engine::Field{"player", &PlayerChild::player}}; }
};

}  // namespace velspan
