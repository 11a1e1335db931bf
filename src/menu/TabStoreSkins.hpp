#pragma once
#include <optional>
#include <tuple>
#include <vector>

#include "core/StoreConfig.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"
#include "engine/ui/Button.hpp"
#include "menu/StoreSkinItems.hpp"

namespace velspan {

// A store page listing the skins of one catalogue list: a scrolling list of cells built afresh
// each time the tab is chosen, the focused cell's skin on two large preview balls, and the buttons
// that fit its state. The page redraws when the focused skin is bought, tried or selected (the
// handlers stay on while the page is hidden).
class TabStoreSkinPage : public engine::Component {
public:
    static constexpr auto Fields() {
        using P = TabStoreSkinPage;
        return std::tuple{engine::Field{"m_item", &P::m_item},
                          engine::Field{"m_content", &P::m_content},
                          engine::Field{"m_buttonSelect", &P::m_buttonSelect},
                          engine::Field{"m_buttonTry", &P::m_buttonTry},
                          engine::Field{"m_buttonAds", &P::m_buttonAds},
                          engine::Field{"m_skeletonRed", &P::m_skeletonRed},
                          engine::Field{"m_skeletonBlue", &P::m_skeletonBlue}};
    }

    /// Focuses a cell: its mark on, the previous one's off, then SelectItem.
    void ItemOnclick(StoreSkinItem* cell);
    /// Redraws the large preview and the buttons for the focused cell; nothing without one.
    virtual void SelectItem() = 0;
    void OnUpdate(int skin);
    void OnSelect(int previous, int skin);

    void OnclickTry();
    void OnclickAds();
    void OnclickSelect();

    void Awake() override;

    StoreSkinItem* Selected() const { return m_selected.Get(); }
    // The cells of the current build, in the order they stand in the list.
    std::vector<StoreSkinItem*> Cells() const;

    engine::Handle<engine::Object> m_item;     // the cell template, never under m_content
    engine::Handle<engine::Object> m_content;  // where the cells stand
    engine::Handle<engine::Button> m_buttonSelect;
    engine::Handle<engine::Button> m_buttonTry;
    engine::Handle<engine::Button> m_buttonAds;  // may be absent; child "text-coin-ads"
    engine::Handle<engine::SkeletonGraphic> m_skeletonRed;
    engine::Handle<engine::SkeletonGraphic> m_skeletonBlue;

protected:
    virtual void BindButtons() {}
    void ClearCells();
    template <class Cell>
    Cell* NewCell();
    void ShowSelectAndAds(int skin, int coinAds);
    void PreviewSkin(int skin);
    static void ShowButton(const engine::Handle<engine::Button>& button, bool shown);
    static void SetButtonText(const engine::Handle<engine::Button>& button, const char* child, const std::string& text);

    engine::Handle<StoreSkinItem> m_selected;
};

// The skins bought with coins.
class TabStoreCoinSkins : public TabStoreSkinPage {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(TabStoreSkinPage::Fields(),
                              std::tuple{engine::Field{"m_buttonBuy", &TabStoreCoinSkins::m_buttonBuy}});
    }
    void Init(const std::vector<CoinSkinConfig>& list);
    void SelectItem() override;
    void OnClickBuy();

    engine::Handle<engine::Button> m_buttonBuy;  // child "text-price"

protected:
    void BindButtons() override;
};

// The premium skins: each counts as owned and is offered to select; the reserved ones lead.
class TabStorePremiumSkins : public TabStoreSkinPage {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(TabStoreSkinPage::Fields(),
                              std::tuple{engine::Field{"m_buttonBuy", &TabStorePremiumSkins::m_buttonBuy}});
    }
    void Init(const std::vector<PremiumSkinConfig>& list);
    void SelectItem() override;

    engine::Handle<engine::Button> m_buttonBuy;
};

// The rescue skins, tied to a level: free for a video once that level is completed.
class TabStoreRescueSkins : public TabStoreSkinPage {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(TabStoreSkinPage::Fields(),
                              std::tuple{engine::Field{"m_buttonGetFree", &TabStoreRescueSkins::m_buttonGetFree}});
    }
    void Init(const std::vector<RescueSkinConfig>& list);
    void SelectItem() override;
    void OnClickGetFree();

    engine::Handle<engine::Button> m_buttonGetFree;
    std::vector<engine::Handle<StoreRescueSkinItem>> itemList;
    // The skin the unlock-skin offer handed over, focused at every build for the rest of the scene.
    std::optional<int> newUnlockSkinRescue;

protected:
    void BindButtons() override;
};

}  // namespace velspan
