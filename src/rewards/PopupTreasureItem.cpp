/*
 * Drives one gift box through covered, opening and open, held in m_opening and m_open. A tap is
 * only passed up to the parent PopupTreasure, which decides whether it counts and calls Open in
 * return. Open fills in the prize and plays the cover's animation, whose completion leads to
 * Reveal. Init returns the box to covered for the next showing.
 */
#include "rewards/PopupTreasureItem.hpp"

#include <string>

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "engine/skeleton/TrackEntry.hpp"
#include "engine/ui/Button.hpp"
#include "rewards/PopupTreasure.hpp"

namespace velspan {

void PopupTreasureItem::Awake() {
    FindParts();
    if (engine::Button* button = GetObject().GetComponent<engine::Button>())
        Subscribe(button->onClick, this, &PopupTreasureItem::OnClick, button->Life());
}

// Fills only handles that are still empty, so parts assigned earlier are kept. Awake, Init and
// Open each call it, so none of them depends on another having run first.
void PopupTreasureItem::FindParts() {
    engine::Object& o = GetObject();
    if (!m_cover && o.ChildCount() > 1) m_cover = o.GetChild(1)->GetComponent<engine::SkeletonGraphic>();
    if (!m_gift) m_gift = o.FindChild("fx");
    if (!m_giftIcon)
        if (engine::Object* icon = o.Find("fx/icon")) m_giftIcon = icon->GetComponent<engine::Image>();
    if (!m_text)
        if (engine::Object* text = o.Find("fx/text")) m_text = text->GetComponent<engine::Label>();
}

void PopupTreasureItem::OnClick() {
    if (PopupTreasure* treasure = GetObject().GetComponentInParent<PopupTreasure>()) treasure->ItemOnclick(&GetObject());
}

void PopupTreasureItem::Init() {
    FindParts();
    // With m_opening cleared, a completion left over from an earlier opening cannot uncover the
    // newly covered gift.
    m_opening = m_open = false;
    if (engine::Button* button = GetObject().GetComponent<engine::Button>()) button->SetInteractable(true);
    if (engine::SkeletonGraphic* cover = m_cover.Get()) {
        cover->GetObject().SetActive(true);
        cover->GetState().SetAnimation(0, "idle", true);
    }
    if (engine::Object* gift = m_gift.Get()) gift->SetActive(false);
    StartSequence(StartIdle());
}

engine::Sequence PopupTreasureItem::StartIdle() {
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
    // Fetched after the waits, since the cover could disappear during those frames.
    engine::SkeletonGraphic* cover = m_cover.Get();
    if (!cover) co_return;
    if (!m_attached) {
        // Once for the item's life: a handler attached per showing would run once per showing.
        Subscribe(cover->GetState().completeEvent, this, &PopupTreasureItem::OnCoverComplete, cover->Life());
        m_attached = true;
    }
    // A tap may arrive during the two frames. Restarting "idle" then would replace "open", whose
    // completion is what reveals the gift.
    if (!m_opening && !m_open) cover->GetState().SetAnimation(0, "idle", true);
}

void PopupTreasureItem::Open(const engine::UiSprite& sprite, int quantity) {
    FindParts();
    if (engine::Image* icon = m_giftIcon.Get()) {
        icon->SetSprite(sprite);
        // Follows SetSprite because the size is taken from the sprite now set.
        icon->SetNativeSize();
    }
    if (engine::Label* text = m_text.Get()) text->SetText(quantity == 0 ? "" : "+" + std::to_string(quantity));
    m_opening = true;
    engine::SkeletonGraphic* cover = m_cover.Get();
    // Without a cover no completion would ever arrive, so the gift is shown at once.
    if (!cover) {
        Reveal();
        return;
    }
    // Covers a tap that comes before StartIdle has attached the handler; the shared flag keeps the
    // two places from attaching it twice.
    if (!m_attached) {
        Subscribe(cover->GetState().completeEvent, this, &PopupTreasureItem::OnCoverComplete, cover->Life());
        m_attached = true;
    }
    cover->GetState().SetAnimation(0, "open", false);
}

void PopupTreasureItem::OnCoverComplete(engine::TrackEntry& entry) {
    // "idle" loops report every pass; only the end of the opening uncovers the gift.
    if (!m_opening || entry.GetAnimationName() != "open") return;
    Reveal();
}

// Clearing m_opening makes OnCoverComplete ignore further completions, so the sound plays once per
// opening.
void PopupTreasureItem::Reveal() {
    m_opening = false;
    m_open = true;
    if (engine::SkeletonGraphic* cover = m_cover.Get()) cover->GetObject().SetActive(false);
    if (engine::Object* gift = m_gift.Get()) gift->SetActive(true);
    SoundManager::PlaySound(GameConstant::AUDIO_SPIN_WIN, false, false);
}

}  // namespace velspan
