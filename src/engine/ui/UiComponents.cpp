/*
 * Binds the interface component types to the names under which the registry knows them.
 */
#include "engine/ui/UiComponents.hpp"

#include "engine/scene/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ImageAnimator.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine {

// The strings are separate from the C++ class names: renaming a class need not change its string,
// while changing a string changes the name the type is registered under. Selectable, the base of
// Toggle and Slider, has no entry itself.
void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<RectTransform>("RectTransform");
    registry.Add<Canvas>("Canvas");
    registry.Add<Image>("Image");
    registry.Add<Label>("Label");
    registry.Add<ImageAnimator>("ImageAnimator");
    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle");
    registry.Add<ToggleGroup>("ToggleGroup");
    registry.Add<Slider>("Slider");
    registry.Add<InputField>("InputField");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<PointerHandler>("PointerHandler");
}

}  // namespace engine
