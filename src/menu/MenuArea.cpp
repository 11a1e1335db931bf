#include "menu/MenuArea.hpp"

#include "core/GameRegistry.hpp"
#include "menu/MainScenePlaceholder.hpp"

namespace velspan {

void RegisterMenuArea(GameRegistry& registry) {
    registry.Component<MainScenePlaceholder>("MainScenePlaceholder");
}

}  // namespace velspan
