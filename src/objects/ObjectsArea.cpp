#include "objects/ObjectsArea.hpp"

#include "core/GameRegistry.hpp"
#include "objects/ObjectBall.hpp"
#include "objects/ObjectDoorKey.hpp"
#include "objects/ObjectHome.hpp"
#include "objects/ObjectKey.hpp"
#include "objects/ObjectLevel.hpp"
#include "objects/ObjectSavePoint.hpp"
#include "objects/ObjectStar.hpp"
#include "objects/ObjectStory.hpp"

namespace velspan {

void RegisterObjectsArea(GameRegistry& registry) {
    // Homes and level points.
    registry.Component<ObjectHome>("ObjectHome");
    registry.Component<ObjectHomeChild>("ObjectHomeChild");
    registry.Component<ObjectStar>("ObjectStar");
    registry.Component<ObjectBall>("ObjectBall");
    registry.Component<ObjectLevel>("ObjectLevel");
    registry.Component<ObjectStory>("ObjectStory");
    registry.Component<ObjectSavePoint>("ObjectSavePoint");
    // Keys and key doors.
    registry.Component<ObjectKey>("ObjectKey");
    registry.Component<ObjectDoorKey>("ObjectDoorKey");
}

}  // namespace velspan
