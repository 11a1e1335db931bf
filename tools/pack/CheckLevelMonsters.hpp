#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pack {

// Checks a level document (instances expanded) for monsters and gates set up so that they can
// never work: a rolling monster whose ball mask holds walls or ground (it would chase them), a
// walker whose wall mask holds its own layer (its rays would turn it at itself), a gate whose
// public key no other gate receives on, or more than one does. Each problem is added to errors
// as "<path>: <object path>: <Component>.<field>: <why>".
void CheckLevelMonsters(const std::string& path, const nlohmann::json& document, std::vector<std::string>& errors);

}  // namespace pack
