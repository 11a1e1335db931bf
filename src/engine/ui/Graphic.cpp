/*
 * Finds the RectTransform by a fresh lookup on the graphic's own object at each call.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/scene/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return GetObject().GetComponent<RectTransform>(); }

}  // namespace engine
