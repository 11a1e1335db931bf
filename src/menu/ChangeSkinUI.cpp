/*
 * Lets the player browse skins one at a time, showing the panel that fits the entry's kind.
 * UpdateSkins rebuilds the list and points m_index at the worn skin; the arrow buttons move the
 * index, and ChangeSkin then redraws from it. Store and skin events from MainController refresh
 * the list.
 */
#include "menu/ChangeSkinUI.hpp"

#include <algorithm>

#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "engine/scene/Object.hpp"

namespace velspan {

void ChangeSkinUI::Awake() {
    Subscribe(MainController::updateStoreSkinEvent, this, &ChangeSkinUI::OnUpdate);
    Subscribe(MainController::changeSkinEvent, this, &ChangeSkinUI::OnSelect);
    if (engine::Button* b = m_buttonLeft.Get()) Subscribe(b->onClick, this, &ChangeSkinUI::LeftOnclick, b->Life());
    if (engine::Button* b = m_buttonRight.Get()) Subscribe(b->onClick, this, &ChangeSkinUI::RightOnclick, b->Life());
    // Needed before Start, whose ChangeSkin reads the list and index built here.
    UpdateSkins();
}

// The worn skin's panel shows from the start, so no button acts before a panel has its skin.
void ChangeSkinUI::Start() { ChangeSkin(); }

// Any browsing position is lost here, since the index returns to the worn skin.
void ChangeSkinUI::UpdateSkins() {
    const SkinCarousel carousel = SkinCarousel::Build(StoreConfig::Parse(MainModel::storeConfig), MainModel::unlockSkins,
                                                      MainModel::currentSkin);
    m_skins = carousel.entries;
    m_index = GetCurrentSkinIndex();
}

int ChangeSkinUI::GetCurrentSkinIndex() const {
    SkinCarousel carousel{m_skins, 0};
    return carousel.IndexOf(MainModel::currentSkin);
}

void ChangeSkinUI::HideAllUI() {
    if (m_premium) m_premium->GetObject().SetActive(false);
    if (m_coin) m_coin->GetObject().SetActive(false);
    if (m_rescue) m_rescue->GetObject().SetActive(false);
}

// Hides all panels first, so at most one shows. With an index out of range or an empty slot they
// stay hidden and no try-on is sent.
void ChangeSkinUI::ChangeSkin() {
    HideAllUI();
    if (m_index < 0 || m_index >= static_cast<int>(m_skins.size())) return;
    const std::optional<CarouselEntry>& entry = m_skins[static_cast<size_t>(m_index)];
    if (!entry) return;
    const int worn = MainModel::currentSkin;
    const bool selected = entry->skin == worn;
    const bool unlocked =
        std::find(MainModel::unlockSkins.begin(), MainModel::unlockSkins.end(), entry->skin) != MainModel::unlockSkins.end();
    switch (entry->kind) {
        case CarouselEntry::Kind::Premium:
            if (TrySkinPremium* p = m_premium.Get()) {
                p->GetObject().SetActive(true);
                // Premium entries are passed as unlocked without a look at unlockSkins, unlike the
                // other two kinds.
                p->Init(entry->premium, true, selected);
            }
            break;
        case CarouselEntry::Kind::Coin:
            if (TrySkinCoin* p = m_coin.Get()) {
                p->GetObject().SetActive(true);
                p->Init(entry->coin, unlocked, selected);
            }
            break;
        case CarouselEntry::Kind::Rescue:
            if (TrySkinRescue* p = m_rescue.Get()) {
                p->GetObject().SetActive(true);
                p->Init(entry->rescue, unlocked, selected);
            }
            break;
    }
    // Sent even if the panel's handle is empty, so the try-on follows the index and not the panel.
    MainController::TrySkinUI(entry->skin);
}

void ChangeSkinUI::LeftOnclick() {
    m_index = SkinCarousel{m_skins, 0}.Left(m_index);
    ChangeSkin();
}

void ChangeSkinUI::RightOnclick() {
    m_index = SkinCarousel{m_skins, 0}.Right(m_index);
    ChangeSkin();
}

void ChangeSkinUI::OnUpdate(int) {
    UpdateSkins();
    ChangeSkin();
}

// Refreshes only the list and index; the panel on show stays as it is until the next ChangeSkin.
void ChangeSkinUI::OnSelect(int, int) { UpdateSkins(); }

}  // namespace velspan
