#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/AvatarPainter.hpp"

namespace pack {

// A plain resource copied as it stands: its path under the asset and resource folders, and its text.
struct PlainFile {
    std::string path;
    std::string text;
};

// The checked catalogues of assets/catalogues/.
struct Catalogues {
    std::vector<PlainFile> files;      // every catalogue, copied to the resources
    std::vector<int> skinIds;          // the skin catalogue's ids, in catalogue order
    std::map<int, AvatarLook> looks;   // colours per skin id from skin-looks.json, where it lists both balls
};

// Reads and checks catalogues/*.json under assetDir: every file must be JSON; the skin catalogue
// (skins.json) must hold unique integer ids with red and blue skin names; the store catalogue
// (store.json) must hold records of the right field types naming catalogue skins; skin-looks.json,
// when present, maps skeleton skin names to {"body": "#RRGGBB", "bodyDark": "#RRGGBB", ...}. Errors
// name the file and the entry.
std::optional<Catalogues> ReadCatalogues(const std::filesystem::path& assetDir, std::vector<std::string>& errors);

}  // namespace pack
