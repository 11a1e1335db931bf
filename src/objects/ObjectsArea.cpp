#include "objects/ObjectsArea.hpp"

#include "core/GameRegistry.hpp"
#include "objects/ObjectHome.hpp"
#include "objects/ObjectStar.hpp"

namespace velspan {

void RegisterObjectsArea(GameRegistry& registry) {
    registry.Component<ObjectHome>("ObjectHome");
    registry.Component<ObjectStar>("ObjectStar");
}

}  // namespace velspan
