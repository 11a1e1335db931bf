/*
 * Enters the level objects into the GameRegistry it is given: their component types, their drawers
 * and the callbacks that clear their static events. Each component is paired with a string equal
 * to its class name, and each drawer with a short lower-case name. The entries are grouped by the
 * part the objects play in a level, with each clearing callback placed after a group of
 * components.
 */
#include "objects/ObjectsArea.hpp"

#include "core/GameRegistry.hpp"
#include "objects/ObjectAds.hpp"
#include "objects/ObjectAdsFree.hpp"
#include "objects/ObjectAdsSkin.hpp"
#include "objects/ObjectBall.hpp"
#include "objects/ObjectCoin.hpp"
#include "objects/ObjectDoor.hpp"
#include "objects/ObjectDoorKey.hpp"
#include "objects/ObjectDoorRotate.hpp"
#include "objects/ObjectElevator.hpp"
#include "objects/ObjectElevatorPath.hpp"
#include "objects/ObjectHome.hpp"
#include "objects/ObjectIngameChest.hpp"
#include "objects/ObjectKey.hpp"
#include "objects/ObjectKeySpecial.hpp"
#include "objects/ObjectLevel.hpp"
#include "objects/ObjectSavePoint.hpp"
#include "objects/ObjectStar.hpp"
#include "objects/ObjectStory.hpp"
#include "objects/ObjecPillar.hpp"
#include "objects/ObjectBox.hpp"
#include "objects/ObjectCarTruckle.hpp"
#include "objects/ObjectCloud.hpp"
#include "objects/ObjectFan.hpp"
#include "objects/ObjectFlax.hpp"
#include "objects/ObjectFlaxFall.hpp"
#include "objects/ObjectIsland.hpp"
#include "objects/ObjectLaserProjecter.hpp"
#include "objects/ObjectLaserReceiver.hpp"
#include "objects/ObjectMace.hpp"
#include "objects/ObjectMirror.hpp"
#include "objects/ObjectSaw.hpp"
#include "objects/ObjectWater.hpp"
#include "objects/ObjectBubbleThinking.hpp"
#include "objects/ObjectHint.hpp"
#include "objects/ObjectMonsterFire.hpp"
#include "objects/ObjectMonsterFireBullet.hpp"
#include "objects/ObjectMonsterFly.hpp"
#include "objects/ObjectMonsterFollow.hpp"
#include "objects/ObjectMonsterMoveFlat.hpp"
#include "objects/ObjectMonsterMoveUpDown.hpp"
#include "objects/ObjectMonsterStatic.hpp"
#include "objects/ObjectSprings.hpp"
#include "objects/ObjectTeleport.hpp"
#include "objects/ObjectZoomCamera.hpp"
#include "objects/BubbleDrawer.hpp"
#include "objects/BulletDrawer.hpp"
#include "objects/CloudDrawer.hpp"
#include "objects/HomeDrawer.hpp"
#include "objects/MonsterDrawer.hpp"
#include "objects/ObjectSwitch.hpp"
#include "objects/ObjectSwitchPress.hpp"
#include "objects/PickupDrawer.hpp"
#include "objects/ReceiverDrawer.hpp"
#include "objects/SpringDrawer.hpp"
#include "objects/TrappedBallDrawer.hpp"
#include "objects/SawDrawer.hpp"
#include "objects/FanDrawer.hpp"
#include "objects/ProjectorDrawer.hpp"
#include "objects/WaterDrawer.hpp"
#include "objects/MaceDrawer.hpp"
#include "objects/PillarDrawer.hpp"

namespace velspan {

// To add a component, include its header above and add a line that pairs the type with its name.
// If the type has a static event, that event also needs clearing in one of the Reset callbacks,
// because it is not tied to the life of any single object.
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
    // Switches and the mechanisms they drive.
    registry.Component<ObjectSwitch>("ObjectSwitch");
    // The lever's arm is a component type of its own, although it is declared beside the lever, so
    // it needs its own entry.
    registry.Component<ObjectSwitchChild>("ObjectSwitchChild");
    // Plates and buttons send through GameController and have no static event of their own, so the
    // callback below has nothing to clear for them.
    registry.Component<ObjectSwitchPress>("ObjectSwitchPress");
    registry.Component<ObjectDoor>("ObjectDoor");
    registry.Component<ObjectDoorRotate>("ObjectDoorRotate");
    registry.Component<ObjectElevator>("ObjectElevator");
    registry.Component<ObjectElevatorFloor>("ObjectElevatorFloor");
    registry.Component<ObjectElevatorPath>("ObjectElevatorPath");
    // Collectibles, ad pickups and the in-level chest.
    registry.Component<ObjectCoin>("ObjectCoin");
    registry.Component<ObjectKeySpecial>("ObjectKeySpecial");
    registry.Component<ObjectAds>("ObjectAds");
    registry.Component<ObjectAdsFree>("ObjectAdsFree");
    registry.Component<ObjectAdsSkin>("ObjectAdsSkin");
    registry.Component<ObjectIngameChest>("ObjectIngameChest");
    registry.Component<ObjectIngameChild>("ObjectIngameChild");
    // Both events are static members shared by all levers, so they remain when the levers are
    // destroyed, and clearing them drops the listeners they still hold. The callback captures
    // nothing and touches only static members, so it stays valid after this function has returned.
    registry.Reset([] {
        ObjectSwitch::s_masterEvent.Clear();
        ObjectSwitch::s_syncTransformEvent.Clear();
    });
    // Lasers, mirrors and water.
    registry.Component<ObjectLaserProjecter>("ObjectLaserProjecter");
    registry.Component<ObjectLaserReceiver>("ObjectLaserReceiver");
    registry.Component<ObjectMirror>("ObjectMirror");
    // A pool keeps its beam lists, tweens and frozen state in the object itself, so a new pool
    // starts fresh without a clearing callback.
    registry.Component<ObjectWater>("ObjectWater");
    // Carriers and moving platforms.
    registry.Component<ObjectBox>("ObjectBox");
    registry.Component<ObjectCarTruckle>("ObjectCarTruckle");
    // No include above bears this name; the type comes in through one of the other headers.
    registry.Component<ObjectCar>("ObjectCar");
    registry.Component<ObjectIsland>("ObjectIsland");
    registry.Component<ObjectIslandFloor>("ObjectIslandFloor");
    registry.Component<ObjectCloud>("ObjectCloud");
    registry.Component<ObjectFan>("ObjectFan");
    // Hazards.
    registry.Component<ObjecPillar>("ObjecPillar");
    registry.Component<ObjectFlax>("ObjectFlax");
    registry.Component<ObjectFlaxChild>("ObjectFlaxChild");
    registry.Component<ObjectFlaxFall>("ObjectFlaxFall");
    registry.Component<ObjectFlaxFallChild>("ObjectFlaxFallChild");
    registry.Component<ObjectMace>("ObjectMace");
    registry.Component<ObjectMaceChild>("ObjectMaceChild");
    registry.Component<ObjectSaw>("ObjectSaw");
    registry.Component<ObjectSawChild>("ObjectSawChild");
    // The two home events are reached through the class and not through an object, so they too
    // outlast any single home.
    registry.Reset([] {
        ObjectHome::areaEvent.Clear();
        ObjectHome::readyFinishEvent.Clear();
    });
    // Monsters.
    registry.Component<ObjectMonsterFire>("ObjectMonsterFire");
    registry.Component<ObjectMonsterFireChild>("ObjectMonsterFireChild");
    registry.Component<ObjectMonsterFireBullet>("ObjectMonsterFireBullet");
    // The numbered flyers are separate types with separate names, not variants of one component
    // chosen by a field.
    registry.Component<ObjectMonsterFly1>("ObjectMonsterFly1");
    registry.Component<ObjectMonsterFly1Child>("ObjectMonsterFly1Child");
    registry.Component<ObjectMonsterFly2>("ObjectMonsterFly2");
    registry.Component<ObjectMonsterFly3>("ObjectMonsterFly3");
    registry.Component<ObjectMonsterFly3Child>("ObjectMonsterFly3Child");
    registry.Component<ObjectMonsterFollow>("ObjectMonsterFollow");
    registry.Component<ObjectMonsterMoveFlat>("ObjectMonsterMoveFlat");
    registry.Component<ObjectMonsterMoveFlatChild>("ObjectMonsterMoveFlatChild");
    registry.Component<ObjectMonsterMoveUpDown>("ObjectMonsterMoveUpDown");
    registry.Component<ObjectMonsterMoveUpDownChild>("ObjectMonsterMoveUpDownChild");
    registry.Component<ObjectMonsterStatic>("ObjectMonsterStatic");
    // Teleports, springs, zoom zones and decor.
    registry.Component<ObjectTeleport>("ObjectTeleport");
    // This component reports the exits that take an object off its gate's ignore list. Without
    // them, an object that finished growing inside the safe zone could stay listed and be refused
    // by that gate.
    registry.Component<ObjectTeleportChild>("ObjectTeleportChild");
    registry.Component<ObjectSprings>("ObjectSprings");
    // A zone keeps its list of balls in the object, so it has no shared state to clear below.
    registry.Component<ObjectZoomCamera>("ObjectZoomCamera");
    registry.Component<ObjectHint>("ObjectHint");
    registry.Component<ObjectBubbleThinking>("ObjectBubbleThinking");
    // Gates subscribe to m_trigger in Start, so the clearing has to come before a new set of gates
    // starts. Run after that, it would remove their subscriptions and they would no longer receive
    // anything.
    registry.Reset([] {
        ObjectTeleport::m_trigger.Clear();
        ObjectSprings::m_triggerEvent.Clear();
    });
    // Drawers are entered by a short name that differs from the class name: PickupDrawer, for
    // example, is known as pickup. Renaming the class leaves that name as it is, while changing
    // the string changes what the drawer is looked up by.
    registry.Drawer<HomeDrawer>("home");
    registry.Drawer<MonsterDrawer>("monster");
    registry.Drawer<BulletDrawer>("bullet");
    registry.Drawer<PickupDrawer>("pickup");
    registry.Drawer<CloudDrawer>("cloud");
    registry.Drawer<ReceiverDrawer>("receiver");
    registry.Drawer<SpringDrawer>("spring");
    registry.Drawer<BubbleDrawer>("bubble");
    // The only drawer name here made of two words; they are joined by a hyphen.
    registry.Drawer<TrappedBallDrawer>("trapped-ball");
    // The laser, water, carrier and hazard pieces.
    registry.Drawer<ProjectorDrawer>("projector");
    // This names the drawer only. The water tag on a pool's collider is a separate use of the same
    // word, and ObjectWater is a separate entry above.
    registry.Drawer<WaterDrawer>("water");
    registry.Drawer<FanDrawer>("fan");
    registry.Drawer<SawDrawer>("saw");
    registry.Drawer<MaceDrawer>("mace");
    registry.Drawer<PillarDrawer>("pillar");
}

}  // namespace velspan
