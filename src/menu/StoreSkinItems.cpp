/*
 * Fills store cells from catalogue entries and keeps their marks up to date. Each kind's Init
 * stores its entry, sets the focus mark and dresses the preview balls; a click goes through
 * Onclick to the owning page, which receives the cell itself. Rescue cells also listen for store
 * skin updates and recompute their notice from the map level and OwnsSkin.
 */
#include "menu/StoreSkinItems.hpp"

#include <algorithm>
#include <string>

#include "core/GameExtension.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "menu/TabStoreSkins.hpp"
#include "rewards/RandomSkin.hpp"

namespace velspan {

bool OwnsSkin(int skin) {
    const auto& owned = MainModel::unlockSkins;
    return std::find(owned.begin(), owned.end(), skin) != owned.end();
}

void StoreSkinItem::Awake() {
    if (engine::Button* button = m_button.Get()) Subscribe(button->onClick, this, &StoreSkinItem::Onclick);
}

void StoreSkinItem::Onclick() {
    if (TabStoreSkinPage* page = m_page.Get()) page->ItemOnclick(this);
}

void StoreSkinItem::Show(const engine::Handle<engine::Object>& object, bool shown) {
    // An unset handle is skipped, so a cell may lack some of its marks.
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

void StoreSkinItem::SetFocus(bool focused) { Show(m_check, focused); }

void StoreSkinItem::Dress(int skin) {
    const SkinInfo& info = MainModel::skinConfig.GetSkin(skin);
    if (engine::SkeletonGraphic* red = m_skeletonRed.Get()) GameExtension::SetSkin(red, info.red);
    if (engine::SkeletonGraphic* blue = m_skeletonBlue.Get()) GameExtension::SetSkin(blue, info.blue);
}

void StoreCoinSkinItem::Init(const CoinSkinConfig& entry, bool selected) {
    config = entry;
    SetFocus(selected);
    Dress(entry.skin);
}

bool StorePremiumSkinItem::IsReserved() const {
    return std::find(newSkins.begin(), newSkins.end(), config.skin) != newSkins.end();
}

void StorePremiumSkinItem::Init(const PremiumSkinConfig& entry, bool active, bool selected) {
    // The reserved list and the entry must both be in place before IsReserved is asked for the two
    // tags below.
    newSkins = RandomSkin::ReservedSkins();
    config = entry;
    SetFocus(selected);
    Show(m_lock, !active);
    Show(m_tagHot, IsReserved());
    Show(m_tagSpin, IsReserved());
    Dress(entry.skin);
}

bool StoreRescueSkinItem::CanGet() const { return config.level < MainModel::GetMapLevel() && !OwnsSkin(config.skin); }

void StoreRescueSkinItem::Init(const RescueSkinConfig& entry, bool selected, bool unlock) {
    // Init may run again on the same cell; the flag keeps it at one subscription, so one event
    // gives one OnUpdate.
    if (!m_subscribed) Subscribe(MainController::updateStoreSkinEvent, this, &StoreRescueSkinItem::OnUpdate);
    m_subscribed = true;
    config = entry;
    SetFocus(selected);
    if (engine::Label* text = m_textUnlock.Get()) {
        if (!unlock) text->SetText("UNLOCK AT LEVEL " + std::to_string(entry.level));
        text->GetObject().SetActive(!unlock);
    }
    Show(m_lock, !unlock);
    Dress(entry.skin);
    // CanGet reads config, assigned above: an entry of level 10 shows the notice from map level 11
    // until the skin is owned.
    Show(m_noticeIcon, CanGet());
}

void StoreRescueSkinItem::OnUpdate(int) {
    if (GetObject().IsPendingDestroy()) return;  // a cell of the previous build
    Show(m_noticeIcon, CanGet());
}

}  // namespace velspan
