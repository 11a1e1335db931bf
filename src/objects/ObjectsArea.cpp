#include "objects/ObjectsArea.hpp"

#include "core/GameRegistry.hpp"

namespace velspan {

void RegisterObjectsArea(GameRegistry& registry) {
    (void)registry;
}

}  // namespace velspan
