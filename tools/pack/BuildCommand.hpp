#pragma once
#include <span>
#include <string>

namespace pack {

// build --assets DIR --out DIR [--passphrase-file FILE]: checks the asset tree and writes the game's
// resources into the out folder:
//   bundles/scene-main, bundles/scene-level, bundles/levels   encrypted asset containers
//   avatars/avatar-<skin id>.png                              one encrypted picture per skin
//   catalogues/*.json, scenes/Loading.json                    plain resources
// Every problem is logged naming file and object; any problem exits non-zero, so the build fails.
int RunBuild(std::span<const std::string> args);

}  // namespace pack
