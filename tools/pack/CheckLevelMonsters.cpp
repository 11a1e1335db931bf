/*
 * Flattens the object tree of a level document into one list, then tests each entry for three
 * component types and adds a message to the caller's list for each setup that cannot work. The
 * flat list is what lets a gate be compared with gates anywhere else in the level. Its entries
 * point into the document, so the document must stay alive and unchanged while the check runs.
 */
#include "pack/CheckLevelMonsters.hpp"

#include <cstdint>

#include "engine/physics/PhysicsLayers.hpp"
#include "pack/LevelJson.hpp"

namespace pack {
namespace {

using nlohmann::json;

struct Placed {
    const json* object = nullptr;
    std::string path;
    int layer = 0;
};

// The gate keys as the game reads them: unset fields keep the component's defaults.
std::string ReadKey(const json& gate, const char* name, const char* fallback) {
    const json* f = Field(gate, name);
    // A stored value that is not a string is treated as unset too.
    return f && f->is_string() ? f->get<std::string>() : fallback;
}

void Walk(const json& object, const std::string& parentPath, std::vector<Placed>& out) {
    if (!object.is_object()) return;
    Placed p;
    p.object = &object;
    p.path = parentPath.empty() ? object.value("name", "Object") : parentPath + "/" + object.value("name", "Object");
    p.layer = ReadLayer(object);
    // Added before its children, so the list runs in document order, and the errors with it.
    out.push_back(p);
    if (object.contains("children") && object["children"].is_array())
        for (const json& child : object["children"]) Walk(child, out.back().path, out);
}

std::string LayerName(int layer) { return std::string(engine::PhysicsLayers::LayerToName(layer)); }

}  // namespace

void CheckLevelMonsters(const std::string& path, const json& document, std::vector<std::string>& errors) {
    if (!document.contains("objects") || !document["objects"].is_array()) return;
    std::vector<Placed> placed;
    for (const json& o : document["objects"]) Walk(o, "", placed);
    auto fail = [&](const Placed& p, const std::string& field, const std::string& why) {
        errors.push_back(path + ": " + p.path + ": " + field + ": " + why);
    };

    for (const Placed& p : placed) {
        if (const json* follow = Component(*p.object, "ObjectMonsterFollow")) {
            const int32_t mask = ReadMask(Field(*follow, "m_playerLayer"));
            // Each layer is tested on its own, so a mask holding both gives two errors. An unset
            // mask reads as 0 and gives none.
            for (int solid : {engine::PhysicsLayers::WALL, engine::PhysicsLayers::GROUND})
                if (engine::LayerMask::Contains(mask, solid))
                    fail(p, "ObjectMonsterFollow.m_playerLayer",
                         "holds the " + LayerName(solid) + " layer: the monster would chase the level's walls, not the balls");
        }
        if (const json* walker = Component(*p.object, "ObjectMonsterMoveFlat")) {
            if (engine::LayerMask::Contains(ReadMask(Field(*walker, "m_wallLayer")), p.layer))
                fail(p, "ObjectMonsterMoveFlat.m_wallLayer",
                     "holds the walker's own layer " + LayerName(p.layer) + ": its rays would turn it at itself");
        }
        if (const json* gate = Component(*p.object, "ObjectTeleport")) {
            const std::string key = ReadKey(*gate, "m_publicKey", "PUBLIC_KEY");
            int receivers = 0;
            for (const Placed& other : placed) {
                // A gate does not count as its own receiver, so it is left out by address, not by
                // key. Two gates that both keep their defaults still fail: each sends on
                // PUBLIC_KEY while the other listens on PRIVATE_KEY, which leaves receivers at 0.
                if (&other == &p) continue;
                const json* g = Component(*other.object, "ObjectTeleport");
                if (g && ReadKey(*g, "m_privateKey", "PRIVATE_KEY") == key) ++receivers;
            }
            if (receivers == 0)
                fail(p, "ObjectTeleport.m_publicKey", "\"" + key + "\": no other gate receives on it: what enters would go nowhere");
            else if (receivers > 1)
                fail(p, "ObjectTeleport.m_publicKey",
                     "\"" + key + "\": " + std::to_string(receivers) + " gates receive on it: one arrival would be placed twice");
        }
    }
}

}  // namespace pack
