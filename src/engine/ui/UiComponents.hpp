#pragma once

namespace engine {

class ComponentRegistry;

// Registers the interface components for scene files and clones: RectTransform, Canvas, Image,
// Label, ImageAnimator, Button, Toggle, ToggleGroup, Slider, InputField, ScrollView,
// PointerHandler.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
