#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiSprite.hpp"
#include "rewards/SpinChest.hpp"

namespace velspan {

// The spin bar inside the lucky wheel: today's finished spins (0 to 20) fill the bar, and each
// chest opens once its condition is reached, giving coins, coins and hearts, or a reserved skin
// (chests 0 to 2 also doubled by a video). The count and the chests taken start again at the
// first showing on another local calendar day.
class LuckySpinProcess : public engine::Component {
public:
    static constexpr const char* KEY_LIST_OPENED_CHEST_COUNT = "opened_chest_list_count_";
    static constexpr const char* KEY_LIST_OPENED_CHEST = "opened_chest_list_";
    static constexpr int MAX_SPINS = 20;
    static constexpr int X2_CHESTS = 3;          // chests 0, 1 and 2 offer the doubled reward
    static constexpr float PANEL_TIME = 0.5f;    // s of the panel's scale in and out
    static constexpr float HEARTS_DELAY = 0.5f;  // s between a chest's coins and its hearts
    static constexpr float SKIN_CLOSE_DELAY = 2.0f;

    static constexpr auto Fields() {
        using L = LuckySpinProcess;
        return std::tuple{engine::Field{"m_chests", &L::m_chests}, engine::Field{"m_slider", &L::m_slider},
                          engine::Field{"m_arrow", &L::m_arrow}, engine::Field{"m_spinTimeText", &L::m_spinTimeText},
                          engine::Field{"m_chestBackground", &L::m_chestBackground},
                          engine::Field{"m_rewardPanel", &L::m_rewardPanel},
                          engine::Field{"m_rewardIcons", &L::m_rewardIcons}, engine::Field{"m_claimBtt", &L::m_claimBtt},
                          engine::Field{"m_claimX2Btt", &L::m_claimX2Btt},
                          engine::Field{"m_winSkinEff", &L::m_winSkinEff}};
    }

    void OnSpinComplete();
    void UpdateSpinProcess();
    void ShowPopupReward(int chestIndex, bool canGet, ChestSpinReward reward);
    /// ratio 1 takes the chest; ratio 2 asks for the video and takes it doubled once it paid.
    void ClaimOnClick(int ratio);
    void OnClosePanelClick();
    /// A reserved premium skin the player does not own; the first premium entry when all are
    /// owned; 0 with no premium entry at all.
    int GetRandomPremiumSkin() const;

    bool IsOpened(int chestIndex) const;
    /// Applies the daily reset to the store when the stored day is not today; true when it did.
    static bool ResetIfNewDay();
    static std::vector<int> LoadOpened();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool PanelShown() const;

    std::vector<engine::Handle<SpinChest>> m_chests;
    engine::Handle<engine::Slider> m_slider;
    engine::Handle<engine::RectTransform> m_arrow;
    engine::Handle<engine::Label> m_spinTimeText;
    engine::Handle<engine::Object> m_chestBackground;
    engine::Handle<engine::Object> m_rewardPanel;  // children "reward-icon" and "reward-value"
    std::vector<engine::UiSprite> m_rewardIcons;    // [0] coins, [1] coins and hearts, [2] skin
    engine::Handle<engine::Button> m_claimBtt;
    engine::Handle<engine::Button> m_claimX2Btt;  // child 0 its label, child 1 its image
    engine::Handle<engine::Object> m_winSkinEff;

    int m_spinTime = 0;
    std::vector<int> openedChests;
    int m_currentChestIndex = -1;
    ChestSpinReward m_currentReward;
    std::vector<int> newSkins;

private:
    void ClaimOnclick() { ClaimOnClick(1); }
    void ClaimX2Onclick() { ClaimOnClick(2); }
    void Take(int ratio);
    void RecordOpened(int chestIndex);
    void SetClaimable(bool canGet);
    engine::Sequence DelayUpdate();
    engine::Sequence DelayClose();

    engine::Subscriptions m_shown;
    engine::Handle<engine::Image> m_panelIcon;
    engine::Handle<engine::Label> m_panelValue;
    bool m_taken = false;    // the panel's chest was paid: a second tap pays nothing
    bool m_closing = false;
};

}  // namespace velspan
