#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pack {

// Checks a level document (instances expanded) for level objects set up so that they can never
// work: a beam with no layer mask or with ice on it, a mace with no floor under it, a saw or
// island path with no points, a falling spike whose floor ray sees its own layer. Each problem
// is added to errors as "<path>: <object path>: <Component>.<field>: <why>".
void CheckLevelObjects(const std::string& path, const nlohmann::json& document, std::vector<std::string>& errors);

}  // namespace pack
