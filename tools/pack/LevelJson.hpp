#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace pack {

// Reading a level scene's objects as the game's loader does, for the level checks.

// An object without a layer sits on Default; layers are not inherited.
int ReadLayer(const nlohmann::json& object);
// The object's first component of the given type, or nullptr.
const nlohmann::json* Component(const nlohmann::json& object, const std::string& type);
// A component's stored field, or nullptr where it keeps its default.
const nlohmann::json* Field(const nlohmann::json& component, const char* name);
// A layer mask field; unset or malformed masks hit nothing.
int32_t ReadMask(const nlohmann::json* field);

}  // namespace pack
