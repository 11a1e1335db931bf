#include "engine/physics/PhysicsLayers.hpp"

#include <array>
#include <string>
#include <utility>

#include "engine/log/Log.hpp"

namespace engine {

namespace {
using P = PhysicsLayers;

constexpr std::array<std::string_view, P::COUNT> NAMES = [] {
    std::array<std::string_view, P::COUNT> n{};
    n[P::DEFAULT] = "Default";
    n[P::PLAYER] = "Player";
    n[P::GROUND] = "Ground";
    n[P::WALL] = "Wall";
    n[P::BORDER] = "Border";
    n[P::TRIGGER] = "Trigger";
    n[P::WATER] = "Water";
    n[P::MONSTER] = "Monster";
    n[P::BULLET] = "Bullet";
    n[P::MAGNET] = "Magnet";
    n[P::PICKUP] = "Pickup";
    n[P::MIRROR] = "Mirror";
    n[P::UI] = "UI";
    n[P::ICE] = "Ice";
    n[P::TARGET] = "Target";
    n[P::MARK] = "Mark";
    return n;
}();

struct Alias {
    std::string_view name;
    int layer;
};
constexpr Alias ALIASES[] = {{"Ball", P::PLAYER}, {"Zone", P::TRIGGER}};

// Which layers meet. Pairs still need a dynamic body on one side, so static geometry never pairs
// with static geometry whatever this says.
constexpr std::pair<int, int> PAIRS[] = {
    {P::DEFAULT, P::DEFAULT}, {P::DEFAULT, P::PLAYER}, {P::DEFAULT, P::GROUND}, {P::DEFAULT, P::WALL},
    {P::DEFAULT, P::TRIGGER}, {P::DEFAULT, P::WATER}, {P::DEFAULT, P::MONSTER}, {P::DEFAULT, P::BULLET},
    {P::DEFAULT, P::PICKUP}, {P::DEFAULT, P::MIRROR},
    // The balls stand on geometry, push boxes and each other, enter zones, water, pickups, get hit.
    {P::PLAYER, P::PLAYER}, {P::PLAYER, P::GROUND}, {P::PLAYER, P::WALL}, {P::PLAYER, P::TRIGGER},
    {P::PLAYER, P::WATER}, {P::PLAYER, P::MONSTER}, {P::PLAYER, P::BULLET}, {P::PLAYER, P::PICKUP},
    {P::PLAYER, P::MIRROR},
    // Boxes rest on geometry, press plates, float.
    {P::GROUND, P::GROUND}, {P::GROUND, P::WALL}, {P::GROUND, P::TRIGGER}, {P::GROUND, P::WATER},
    {P::GROUND, P::MONSTER}, {P::GROUND, P::BULLET}, {P::GROUND, P::MIRROR},
    {P::WALL, P::MONSTER}, {P::WALL, P::BULLET},
    // Trigger against trigger reports too (a falling tip meets any collider).
    {P::TRIGGER, P::TRIGGER}, {P::TRIGGER, P::MONSTER},
    {P::WATER, P::MONSTER},
    {P::MONSTER, P::MONSTER},
    // The magnet field pulls collectables only.
    {P::MAGNET, P::PICKUP},
    // Ice is ground for whatever stands or rests on it; beams and bullets ignore it.
    {P::ICE, P::DEFAULT}, {P::ICE, P::PLAYER}, {P::ICE, P::GROUND}, {P::ICE, P::TRIGGER}, {P::ICE, P::MONSTER},
    // Targets meet what enters water or bumps a mirror; beams find them by ray, not by pairs.
    {P::TARGET, P::DEFAULT}, {P::TARGET, P::PLAYER}, {P::TARGET, P::GROUND}, {P::TARGET, P::MONSTER},
};

constexpr std::array<uint32_t, P::COUNT> MATRIX = [] {
    std::array<uint32_t, P::COUNT> m{};
    for (auto [a, b] : PAIRS) {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
    return m;
}();
}  // namespace

std::string_view PhysicsLayers::LayerToName(int layer) {
    return layer >= 0 && layer < COUNT ? NAMES[layer] : std::string_view{};
}

int PhysicsLayers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < COUNT; ++i)
        if (NAMES[i] == name) return i;
    for (const Alias& alias : ALIASES)
        if (alias.name == name) return alias.layer;
    return -1;
}

std::string PhysicsLayers::NameList() {
    std::string list;
    for (int i = 0; i < COUNT; ++i) {
        if (NAMES[i].empty()) continue;
        if (!list.empty()) list += ", ";
        list += NAMES[i];
        for (const Alias& alias : ALIASES)
            if (alias.layer == i) list += " (" + std::string(alias.name) + ")";
    }
    return list;
}

bool PhysicsLayers::Collide(int layerA, int layerB) {
    if (layerA < 0 || layerA >= COUNT || layerB < 0 || layerB >= COUNT) return false;
    return (MATRIX[layerA] >> layerB) & 1u;
}

uint32_t PhysicsLayers::CollisionMask(int layer) { return layer >= 0 && layer < COUNT ? MATRIX[layer] : 0u; }

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        int layer = PhysicsLayers::NameToLayer(name);
        if (layer < 0) {
            Log::Warning("layer mask: no layer named \"%s\"", std::string(name).c_str());
            continue;
        }
        mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

}  // namespace engine
