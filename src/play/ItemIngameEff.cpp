/*
 * Plays the icon's pop and flight as three one-second tweens, each started by the completion
 * callback of the one before, then hides the icon and raises the static finish event. The
 * callbacks hold a handle to the icon, which each tests before use because the object may be gone
 * by then.
 */
#include "play/ItemIngameEff.hpp"

#include "engine/scene/Object.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velspan {

void ItemIngameEff::OnDestroy() {
    engine::Tweens::Kill(GetObject());
}

void ItemIngameEff::Move(int itemType, engine::Vector2 anchoredTarget) {
    engine::Object& icon = GetObject();
    engine::Tweens::Kill(icon);
    // An item type outside the sprite list keeps the image's current look, and the animation still
    // plays.
    if (engine::Image* image = m_image.Get(); image && itemType >= 0 && itemType < static_cast<int>(m_sprites.size()))
        image->SetSprite(m_sprites[static_cast<size_t>(itemType)]);
    icon.SetActive(true);
    // A Move that cuts off an earlier one may find the icon mid-pop.
    icon.GetTransform().SetLocalScale({1, 1, 1});
    engine::Handle<engine::Object> self(&icon);
    engine::Tweens::Scale(icon, POP_SCALE, STEP_TIME).OnComplete([self, anchoredTarget] {
        if (!self) return;
        engine::Tweens::Scale(*self, 1.0f, STEP_TIME).OnComplete([self, anchoredTarget] {
            engine::RectTransform* rect = self ? self->GetComponent<engine::RectTransform>() : nullptr;
            if (!rect) return;
            engine::Handle<engine::RectTransform> r(rect);
            engine::Tweens::To<engine::Vector2>(
                self->Life(), [r] { return r ? r->GetAnchoredPosition() : engine::Vector2{}; },
                [r](engine::Vector2 v) { if (r) r->SetAnchoredPosition(v); }, anchoredTarget, STEP_TIME)
                .OnComplete([self] {
                    if (self) self->SetActive(false);
                    finishMoveItemIngameEvent.Raise();
                });
        });
    });
}

}  // namespace velspan
