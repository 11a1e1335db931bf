/*
 * Gives the level checks tolerant access to scene JSON: missing or wrongly typed parts turn into 0
 * or nullptr instead of errors. Returned pointers lead into the caller's document.
 */
#include "pack/LevelJson.hpp"

#include <algorithm>

#include "engine/physics/PhysicsLayers.hpp"

namespace pack {

using nlohmann::json;

int ReadLayer(const json& object) {
    if (!object.contains("layer")) return 0;
    const json& l = object["layer"];
    if (l.is_number_integer()) return l.get<int>();
    // A name that yields a negative index falls back to layer 0.
    if (l.is_string()) return std::max(0, engine::PhysicsLayers::NameToLayer(l.get<std::string>()));
    return 0;
}

const json* Component(const json& object, const std::string& type) {
    if (!object.contains("components") || !object["components"].is_array()) return nullptr;
    // A component's enabled flag is not looked at, so a disabled one is found too.
    for (const json& c : object["components"])
        if (c.is_object() && c.value("type", "") == type) return &c;
    return nullptr;
}

const json* Field(const json& component, const char* name) {
    if (!component.contains("fields") || !component["fields"].is_object()) return nullptr;
    auto it = component["fields"].find(name);
    return it == component["fields"].end() ? nullptr : &*it;
}

int32_t ReadMask(const json* field) { return field && field->is_number_integer() ? field->get<int32_t>() : 0; }

}  // namespace pack
