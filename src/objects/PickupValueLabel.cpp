/*
 * Runs a fade and a rise of equal length on a pickup's label, and leaves the clean-up to the end
 * of the rise.
 */
#include "objects/PickupValueLabel.hpp"

#include <string>

#include "engine/scene/Handle.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"

namespace velspan {

void ShowPickupValue(engine::Object& pickup, engine::WorldLabel* label, int value, float fromY, float rise,
                     float seconds, const engine::Vector3* placeAt) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!label) {
        if (runtime) runtime->Destroy(&pickup);
        return;
    }
    label->GetObject().SetActive(true);
    if (placeAt) label->GetTransform().SetPosition(*placeAt);
    label->SetText("+" + std::to_string(value));
    engine::Tweens::To<float>(
        label->Life(), [label] { return label->GetAlpha(); }, [label](float a) { label->SetAlpha(a); }, 0.0f,
        seconds);
    // The completion runs later, when either object may already be gone, so it keeps handles and
    // tests each one before use.
    engine::Handle<engine::Object> owner(&pickup);
    engine::Handle<engine::Object> text(&label->GetObject());
    // The target is a height, not a distance: fromY 1 and rise 0.5 end at 1.5.
    engine::Tweens::MoveY(label->GetObject(), fromY + rise, seconds).OnComplete([owner, text, runtime] {
        if (text) text->SetActive(false);
        if (owner && runtime) runtime->Destroy(owner.Get());
    });
}

}  // namespace velspan
