#include "play/PlayArea.hpp"

#include "core/GameRegistry.hpp"

namespace velspan {

void RegisterPlayArea(GameRegistry& registry) {
    (void)registry;
}

}  // namespace velspan
