/*
 * Builds the store's skin pages and keeps their preview and buttons in step with the focused cell.
 * Each page's Init clears the old cells, clones one per config entry and focuses one through
 * ItemOnclick, which records it in m_selected and calls the page's own SelectItem. The button
 * handlers read that same m_selected and pass the request on to MainController or to a reward
 * video. They don't redraw anything themselves: the page changes when one of the two events
 * subscribed in Awake names the focused skin.
 */
#include "menu/TabStoreSkins.hpp"

#include "core/GameConstant.hpp"
#include "core/GameExtension.hpp"
#include "core/GameUtils.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Label.hpp"
#include "services/AdsManager.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

namespace {
void Click() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false); }
// Without an ads manager the request is dropped silently. Placements that concern no particular
// skin leave data empty.
void Video(const char* placement, AdsManager::AdsData data = {}) {
    if (AdsManager::Instance) AdsManager::Instance->ShowVideoReward(placement, std::move(data));
}
}  // namespace

// Buttons missing from the scene are skipped, so a page may lack any of them. BindButtons comes
// last as the hook where a derived page adds its own button.
void TabStoreSkinPage::Awake() {
    Subscribe(MainController::updateStoreSkinEvent, this, &TabStoreSkinPage::OnUpdate);
    Subscribe(MainController::changeSkinEvent, this, &TabStoreSkinPage::OnSelect);
    if (engine::Button* b = m_buttonSelect.Get()) Subscribe(b->onClick, this, &TabStoreSkinPage::OnclickSelect);
    if (engine::Button* b = m_buttonTry.Get()) Subscribe(b->onClick, this, &TabStoreSkinPage::OnclickTry);
    if (engine::Button* b = m_buttonAds.Get()) Subscribe(b->onClick, this, &TabStoreSkinPage::OnclickAds);
    BindButtons();
}

void TabStoreCoinSkins::BindButtons() {
    if (engine::Button* b = m_buttonBuy.Get()) Subscribe(b->onClick, this, &TabStoreCoinSkins::OnClickBuy);
}

void TabStoreRescueSkins::BindButtons() {
    if (engine::Button* b = m_buttonGetFree.Get()) Subscribe(b->onClick, this, &TabStoreRescueSkins::OnClickGetFree);
}

// Cells of an earlier build can still hang under m_content while they wait to be destroyed. With 5
// such cells and 6 new ones the loop visits 11 children and returns 6.
std::vector<StoreSkinItem*> TabStoreSkinPage::Cells() const {
    std::vector<StoreSkinItem*> cells;
    if (engine::Object* content = m_content.Get())
        for (int i = 0; i < content->ChildCount(); ++i) {
            engine::Object* child = content->GetChild(i);
            if (child->IsPendingDestroy()) continue;
            if (StoreSkinItem* cell = child->GetComponent<StoreSkinItem>()) cells.push_back(cell);
        }
    return cells;
}

// The forward loop relies on Destroy only marking a child and leaving it in place. If children
// left the list at once, the indices would shift and every second one would be missed.
void TabStoreSkinPage::ClearCells() {
    engine::Object* content = m_content.Get();
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!content || !runtime) return;
    for (int i = 0; i < content->ChildCount(); ++i) runtime->Destroy(content->GetChild(i));
    // Init tests m_selected after its loop to learn whether this build has focused a cell, so a
    // choice from the last build must not linger.
    m_selected = nullptr;
}

// The template's body is in this source file, so the pages that call it must be implemented here
// too. It returns null when the template object, the content or the runtime is absent, or when the
// clone has no Cell component; callers skip such an entry.
template <class Cell>
Cell* TabStoreSkinPage::NewCell() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!m_item || !m_content || !runtime) return nullptr;
    engine::Object* clone = runtime->Instantiate(*m_item, m_content.Get());
    clone->SetActive(true);
    Cell* cell = clone->GetComponent<Cell>();
    // The page is set before the caller runs the cell's Init and before any focus.
    if (cell) cell->SetPage(this);
    return cell;
}

// Init calls this as well as a tap, so a build that focuses a cell also asks for the click sound.
void TabStoreSkinPage::ItemOnclick(StoreSkinItem* cell) {
    Click();
    if (!cell) return;
    // Unfocus comes before focus because both may be the same cell: tapping the focused one again
    // must leave its mark on.
    if (StoreSkinItem* previous = m_selected.Get()) previous->SetFocus(false);
    cell->SetFocus(true);
    // SelectItem takes its cell from m_selected, so the assignment has to precede the call.
    m_selected = cell;
    SelectItem();
}

void TabStoreSkinPage::OnUpdate(int skin) {
    if (StoreSkinItem* cell = m_selected.Get(); cell && cell->Skin() == skin) SelectItem();
}

// Both skins matter. If skin 3 is worn and focused and the player changes to 5, cell 3 matches as
// previous and gets its select button back; a focused cell 5 matches as the new skin and loses it.
void TabStoreSkinPage::OnSelect(int previous, int skin) {
    if (StoreSkinItem* cell = m_selected.Get(); cell && (cell->Skin() == skin || cell->Skin() == previous)) SelectItem();
}

void TabStoreSkinPage::ShowButton(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->GetObject().SetActive(shown);
}

// The label is looked up by child name on each call. A missing button, child or Label component
// leaves the text alone.
void TabStoreSkinPage::SetButtonText(const engine::Handle<engine::Button>& button, const char* child,
                                     const std::string& text) {
    engine::Object* o = button ? button->GetObject().FindChild(child) : nullptr;
    if (engine::Label* label = o ? o->GetComponent<engine::Label>() : nullptr) label->SetText(text);
}

// An owned skin: select unless worn, and the watch-ad button with the amount the entry shows.
void TabStoreSkinPage::ShowSelectAndAds(int skin, int coinAds) {
    ShowButton(m_buttonSelect, MainModel::currentSkin != skin);
    ShowButton(m_buttonAds, true);
    SetButtonText(m_buttonAds, "text-coin-ads", GameUtils::CoinToString(coinAds));
}

void TabStoreSkinPage::PreviewSkin(int skin) {
    const SkinInfo& info = MainModel::skinConfig.GetSkin(skin);
    if (engine::SkeletonGraphic* red = m_skeletonRed.Get()) GameExtension::SetSkin(red, info.red);
    if (engine::SkeletonGraphic* blue = m_skeletonBlue.Get()) GameExtension::SetSkin(blue, info.blue);
}

// The skin number travels with the request, so the reward can be tied to the skin that was focused
// at the tap.
void TabStoreSkinPage::OnclickTry() {
    Click();
    if (StoreSkinItem* cell = m_selected.Get()) Video(GameConstant::ADS_TRY_SKIN, cell->Skin());
}

// The grant is always 500 coins, whatever amount the button shows.
void TabStoreSkinPage::OnclickAds() {
    Click();
    if (m_selected) Video(GameConstant::ADS_COINS_500);
}

// The buttons stay as they are here; OnSelect redraws them once changeSkinEvent arrives.
void TabStoreSkinPage::OnclickSelect() {
    Click();
    if (StoreSkinItem* cell = m_selected.Get()) MainController::SelectSkin(cell->Skin());
}

// Coin skins.

void TabStoreCoinSkins::Init(const std::vector<CoinSkinConfig>& list) {
    ClearCells();
    StoreSkinItem* first = nullptr;
    for (const CoinSkinConfig& entry : list) {
        auto* cell = NewCell<StoreCoinSkinItem>();
        if (!cell) continue;
        const bool current = entry.skin == MainModel::currentSkin;
        // The cell needs its config before it can be focused, since SelectItem reads the skin and
        // price from it.
        cell->Init(entry, current);
        if (current) ItemOnclick(cell);
        if (!first) first = cell;
    }
    // This is the fallback when the worn skin is not in the list. With entries 4, 7 and 9, wearing
    // 7 focuses 7 in the loop, while wearing 12 ends here and focuses 4. An empty list leaves no
    // focus.
    if (!m_selected && first) ItemOnclick(first);
}

void TabStoreCoinSkins::SelectItem() {
    // A null m_selected and a cell of another type both give null here, so one check covers the
    // two cases.
    auto* cell = dynamic_cast<StoreCoinSkinItem*>(m_selected.Get());
    if (!cell) return;
    const CoinSkinConfig& e = cell->config;
    const bool owned = OwnsSkin(e.skin);
    if (owned) {
        ShowSelectAndAds(e.skin, e.coin_ads);
    } else {
        ShowButton(m_buttonSelect, false);
        ShowButton(m_buttonAds, false);
    }
    ShowButton(m_buttonBuy, !owned);
    ShowButton(m_buttonTry, !owned);
    // The comparison includes equality: at a price of 300, 300 coins enable the button and 299 do
    // not.
    if (engine::Button* buy = m_buttonBuy.Get()) buy->SetInteractable(MainModel::totalCoin >= e.price);
    SetButtonText(m_buttonBuy, "text-price", GameUtils::CoinToString(e.price));
    PreviewSkin(e.skin);
}

void TabStoreCoinSkins::OnClickBuy() {
    Click();
    // BuyCoinSkin itself refuses when the coins do not reach the price.
    if (auto* cell = dynamic_cast<StoreCoinSkinItem*>(m_selected.Get()))
        MainController::BuyCoinSkin(cell->config.price, cell->config.skin);
}

// Premium skins.

void TabStorePremiumSkins::Init(const std::vector<PremiumSkinConfig>& list) {
    ClearCells();
    StoreSkinItem* first = nullptr;
    for (const PremiumSkinConfig& entry : list) {
        auto* cell = NewCell<StorePremiumSkinItem>();
        if (!cell) continue;
        const bool current = entry.skin == MainModel::currentSkin;
        // The fixed true marks the entry as owned, in line with SelectItem below, which makes no
        // ownership check for premium skins.
        cell->Init(entry, true, current);
        // The reserved skins lead the list, the last of them first.
        if (cell->IsReserved()) cell->GetObject().SetSiblingIndex(0);
        if (current) ItemOnclick(cell);
        if (!first) first = cell;
    }
    // The fallback is the first config entry, not the top cell. For entries A, R1, R2 with R1 and
    // R2 reserved, the list shows R2, R1, A and the focus goes to A.
    if (!m_selected && first) ItemOnclick(first);
}

void TabStorePremiumSkins::SelectItem() {
    auto* cell = dynamic_cast<StorePremiumSkinItem*>(m_selected.Get());
    if (!cell) return;
    ShowSelectAndAds(cell->config.skin, cell->config.coin_ads);
    // Buying and trying make no sense for a skin that counts as owned, so both buttons are hidden
    // at each redraw.
    ShowButton(m_buttonBuy, false);
    ShowButton(m_buttonTry, false);
    PreviewSkin(cell->config.skin);
}

// Rescue skins.

void TabStoreRescueSkins::Init(const std::vector<RescueSkinConfig>& list) {
    ClearCells();
    // The handles point at the cells just cleared and must go before new ones are added, or the
    // search below would run over old entries.
    itemList.clear();
    const int level = MainModel::GetMapLevel();
    StoreSkinItem* first = nullptr;
    for (const RescueSkinConfig& entry : list) {
        auto* cell = NewCell<StoreRescueSkinItem>();
        if (!cell) continue;
        const bool current = entry.skin == MainModel::currentSkin;
        // The level test is strict: a skin tied to level 10 is still closed at map level 10 and
        // opens at 11. An owned skin passes whatever the level.
        cell->Init(entry, current, OwnsSkin(entry.skin) || entry.level < level);
        if (current) ItemOnclick(cell);
        if (!first) first = cell;
        itemList.emplace_back(cell);
    }
    if (!m_selected && first) ItemOnclick(first);
    // This runs after the normal choice so that the newly unlocked skin wins over the worn one.
    // The value is not cleared here, and a skin missing from the list leaves the earlier focus in
    // place.
    if (newUnlockSkinRescue)
        for (const auto& cell : itemList)
            if (cell && cell->config.skin == *newUnlockSkinRescue) {
                ItemOnclick(cell.Get());
                break;
            }
}

void TabStoreRescueSkins::SelectItem() {
    auto* cell = dynamic_cast<StoreRescueSkinItem*>(m_selected.Get());
    if (!cell) return;
    const RescueSkinConfig& e = cell->config;
    if (OwnsSkin(e.skin)) {
        ShowSelectAndAds(e.skin, e.coin_ads);
        ShowButton(m_buttonGetFree, false);
        ShowButton(m_buttonTry, false);
    } else {
        ShowButton(m_buttonSelect, false);
        // The level is read anew at each redraw, with the same strict test as in Init, whereas the
        // try button follows the state kept by the cell.
        ShowButton(m_buttonGetFree, e.level < MainModel::GetMapLevel());
        ShowButton(m_buttonTry, !cell->CanGet());
        ShowButton(m_buttonAds, false);
    }
    PreviewSkin(e.skin);
}

// Only the video is requested here, with the skin number attached; the buttons change later, when
// OnUpdate or OnSelect is called for this skin.
void TabStoreRescueSkins::OnClickGetFree() {
    Click();
    auto* cell = dynamic_cast<StoreRescueSkinItem*>(m_selected.Get());
    if (!cell) return;
    Video(GameConstant::ADS_GET_SKIN, cell->config.skin);
    TrackingManager::WatchAdsUnlockSkin(cell->config.skin);
}

}  // namespace velspan
