/*
 * Gives out a free pickup on the first touch by a player-tagged collider and destroys it in the
 * same call. Start finds the icon and the amount label by child position, then dresses them for
 * the type. For coins, the rising label is first moved out of the pickup and animated on its own
 * lifetime, since the pickup will not be there to carry it.
 */
#include "objects/ObjectAdsFree.hpp"

#include <algorithm>

#include "core/GameConstant.hpp"
#include "core/GameExtension.hpp"
#include "core/MainController.hpp"
#include "core/SoundManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "objects/ObjectAds.hpp"
#include "play/GameController.hpp"

namespace velspan {

const char* ObjectAdsFree::SkinFor(Type type) {
    switch (type) {
        case Type::Heart: return "heart";
        case Type::Coin: return "coin";
        case Type::Magnet: return "magnet";
    }
    // Reached only by a value outside the enum; UpdateSkin then leaves the skeleton as it is.
    return nullptr;
}

void ObjectAdsFree::Start() {
    m_quantity = std::max<int32_t>(m_quantity, 0);
    engine::Object& o = GetObject();
    // The order of the children matters: icon first, label second. A missing child leaves its
    // handle unset, and the update methods skip it.
    if (o.ChildCount() > 0) m_skeleton = o.GetChild(0)->GetComponent<engine::SkeletonAnimation>();
    if (o.ChildCount() > 1) m_text = o.GetChild(1)->GetComponent<engine::WorldLabel>();
    UpdateText();
    UpdateSkin();
}

void ObjectAdsFree::UpdateText() {
    // The cast relies on both Type enums using the same numbers, so a change to one must be made
    // in the other.
    if (m_text) m_text->SetText(ObjectAds::LabelFor(static_cast<ObjectAds::Type>(m_spriteType), m_quantity));
}

void ObjectAdsFree::UpdateSkin() {
    const char* skin = SkinFor(m_spriteType);
    if (skin && m_skeleton) GameExtension::SetSkin(m_skeleton.Get(), skin);
}

void ObjectAdsFree::OnTriggerEnter2D(engine::Collider2D& other) {
    // Both balls may enter in one step, before the end-of-frame destruction: one grant only.
    if (m_taken || !other.GetObject().CompareTag(GameConstant::TAG_PLAYER)) return;
    m_taken = true;
    switch (m_spriteType) {
        case Type::Magnet: GameController::ActiveMagnet(); break;
        case Type::Coin:
            GameController::UpdateCoin(m_quantity);
            // Has to run before the Destroy below, while the label can still be taken out from
            // under the pickup.
            ShowCoinEffect();
            break;
        case Type::Heart: MainController::UpdateHeart(m_quantity); break;
    }
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
}

void ObjectAdsFree::ShowCoinEffect() {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false, false);
    engine::Object* label = m_textCointEffect.Get();
    // Without a label only the sound plays; the coins were already added by the caller.
    if (!label) return;
    auto* text = label->GetComponentInChildren<engine::WorldLabel>(true);
    if (text) text->SetText("+" + std::to_string(GameConstant::COIN_RATIO * m_quantity));
    label->SetActive(true);
    // Out from under the pickup, which is destroyed at once.
    label->SetParent(GetObject().GetParent(), true);
    label->GetTransform().SetLocalRotation(0);
    engine::Handle<engine::Object> labelHandle(label);
    engine::Runtime* runtime = engine::Runtime::Current();
    // Bound to the label's life and not the pickup's, so the animation carries on after the pickup
    // is gone.
    auto sequence = engine::Tweens::Sequence(label->Life());
    // The target is measured from the pickup's height, not the label's: a pickup at y 3 sends the
    // label to 4.5 in half a second, and the appended fade takes another half, so the clean-up
    // callback comes after about one second.
    sequence.Append(engine::Tweens::MoveY(*label, GetTransform().GetPosition().y + LABEL_RISE, LABEL_TIME));
    if (text)
        sequence.Append(engine::Tweens::To<float>(
            text->Life(), [text] { return text->GetAlpha(); }, [text](float a) { text->SetAlpha(a); }, 0.0f,
            LABEL_TIME));
    sequence.AppendCallback([labelHandle, runtime] {
        if (!labelHandle || !runtime) return;
        engine::Tweens::Kill(*labelHandle);
        runtime->Destroy(labelHandle.Get());
    });
}

}  // namespace velspan
