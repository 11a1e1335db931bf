#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velspan {

// What a level designer can get wrong in the switches, mechanisms, collectibles and the chest
// and the game cannot recover from, checked on a level file with its instances resolved (the
// packer runs it on every level). Each problem names the file, the object path, the component
// and the field:
// - an unset or empty trigger key on a lever, plate, colour button, door, barrier or lift (an
//   unset key is "" and links every other unset key of the level);
// - a door with no collider; a lever without its arm or icon;
// - an elevator of height 1.1 or less; a move time of 0 or less;
// - a chest without a type, or with a type that is none of 2, 3, 5, -1.
std::vector<std::string> CheckObjectData(const nlohmann::json& document, const std::string& file);

}  // namespace velspan
