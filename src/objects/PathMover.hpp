#pragma once
#include <vector>

#include "engine/scene/Math.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace engine {
class Object;
}

namespace velspan::PathMover {

// Places `moved` at the first point of a world path and sends it along the path and back for
// ever: straight segments, linear easing, moveTime seconds a pass. An empty path leaves it where
// it stands (and gives a dead handle). The tween's target is the moved object, so it dies with it.
engine::TweenHandle Start(engine::Object& moved, const std::vector<engine::Vector3>& path, float moveTime);

}  // namespace velspan::PathMover
