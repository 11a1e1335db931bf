#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The one table of physics layers: names, numbers and which layers collide. An object's layer
// (Object::GetLayer) is its index here; a layer mask has bit (1 << layer) set for each layer.
//
// Queries ignore the matrix: they see every layer their mask names, triggers included.
class PhysicsLayers {
public:
    static constexpr int COUNT = 32;

    static constexpr int DEFAULT = 0;  // anything not placed elsewhere
    static constexpr int PLAYER = 1;   // the balls' movement colliders (never in a ball's ground mask)
    static constexpr int GROUND = 2;   // walkable geometry, boxes, platforms, clouds, elevator floors
    static constexpr int WALL = 3;     // walls
    static constexpr int BORDER = 4;   // the camera's border colliders: seen by rays, touch nothing
    static constexpr int TRIGGER = 5;  // zones: doors, plates, carriers, teleports, springs, zooms
    static constexpr int WATER = 6;    // water bodies (lasers stop at them)
    static constexpr int MONSTER = 7;
    static constexpr int BULLET = 8;
    static constexpr int MAGNET = 9;   // the ball's magnet field
    static constexpr int PICKUP = 10;  // coins, stars, keys and other collectables
    static constexpr int MIRROR = 11;  // laser mirrors and receivers
    static constexpr int UI = 12;      // interface hit boxes: touch nothing
    static constexpr int ICE = 13;     // frozen water's solid: a floor for the balls that beams pass
    static constexpr int TARGET = 14;  // what beams stop at and act on: mirrors, receivers, water
    static constexpr int MARK = 15;    // turning marks: seen by the rays that look for them, touch nothing

    // The name of a layer, or "" for an unnamed or out-of-range one.
    static std::string_view LayerToName(int layer);
    // The number of a named layer (exact, case-sensitive), or -1. "Ball" and "Zone" are other
    // names of Player and Trigger, the words level data uses for the balls and their zones.
    static int NameToLayer(std::string_view name);
    // Every name NameToLayer knows, in layer order, for messages: "Default, Player (Ball), ...".
    static std::string NameList();
    // Whether colliders on these layers make pairs (contacts or triggers). Symmetric.
    static bool Collide(int layerA, int layerB);
    // The mask of layers that collide with this one.
    static uint32_t CollisionMask(int layer);
};

// Layer masks for queries and effectors.
class LayerMask {
public:
    static constexpr int32_t ALL = -1;
    static constexpr int32_t NONE = 0;

    // The mask of the named layers; an unknown name is logged and adds nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> layerNames);
    static constexpr int32_t Of(int layer) {
        return layer >= 0 && layer < PhysicsLayers::COUNT ? static_cast<int32_t>(1u << layer) : 0;
    }
    static constexpr bool Contains(int32_t mask, int layer) { return (mask & Of(layer)) != 0; }
};

}  // namespace engine
