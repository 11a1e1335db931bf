#include "objects/ObjectsArea.hpp"

#include "core/GameRegistry.hpp"
#include "objects/BubbleDrawer.hpp"
#include "objects/BulletDrawer.hpp"
#include "objects/CloudDrawer.hpp"
#include "objects/HomeDrawer.hpp"
#include "objects/MonsterDrawer.hpp"
#include "objects/PickupDrawer.hpp"
#include "objects/ReceiverDrawer.hpp"
#include "objects/SpringDrawer.hpp"
#include "objects/TrappedBallDrawer.hpp"

namespace velspan {

void RegisterObjectsArea(GameRegistry& registry) {
    registry.Drawer<HomeDrawer>("home");
    registry.Drawer<MonsterDrawer>("monster");
    registry.Drawer<BulletDrawer>("bullet");
    registry.Drawer<PickupDrawer>("pickup");
    registry.Drawer<CloudDrawer>("cloud");
    registry.Drawer<ReceiverDrawer>("receiver");
    registry.Drawer<SpringDrawer>("spring");
    registry.Drawer<BubbleDrawer>("bubble");
    registry.Drawer<TrappedBallDrawer>("trapped-ball");
}

}  // namespace velspan
