#include "menu/MenuArea.hpp"

#include "core/GameRegistry.hpp"

namespace velspan {

void RegisterMenuArea(GameRegistry& registry) {
    (void)registry;
}

}  // namespace velspan
