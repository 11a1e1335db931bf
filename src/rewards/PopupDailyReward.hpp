#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiSprite.hpp"
#include "rewards/RewardFlyIn.hpp"

namespace velspan {

// The seven-day gift of the main menu: one gift per local calendar day, taken plain or doubled by
// a video, then a countdown to the day's end and a video that unlocks the next day at once. After
// day 7 the cycle restarts, and from then on days 2, 5 and 7 give skins drawn from those the
// player does not own. Coins and hearts fly into the popup's own counters (m_flyIn).
class PopupDailyReward : public engine::Component {
public:
    static constexpr const char* KEY_COUNT = "daily-rewards-count";
    static constexpr const char* KEY_TIME = "daily-rewards-time";
    static constexpr const char* KEY_RECLAIM = "daily-reward-reclaim";
    static constexpr const char* KEY_NEW_COIN_SKIN = "daily-reward-new-coin-skin";
    static constexpr const char* KEY_NEW_RESCUE_SKIN = "daily-reward-new-rescue-skin";
    static constexpr const char* KEY_NEW_PREMIUM_SKIN = "daily-reward-new-premium-skin";
    static constexpr int DAYS = 7;
    static constexpr float DAY7_HEARTS_DELAY = 0.5f;  // s between the day-7 coins and hearts

    static constexpr auto Fields() {
        using P = PopupDailyReward;
        return std::tuple{engine::Field{"m_days", &P::m_days},
                          engine::Field{"m_buttonClaim", &P::m_buttonClaim},
                          engine::Field{"m_buttonClaimX2", &P::m_buttonClaimX2},
                          engine::Field{"m_buttonSkip", &P::m_buttonSkip},
                          engine::Field{"m_buttonClose", &P::m_buttonClose},
                          engine::Field{"m_grayBackground", &P::m_grayBackground},
                          engine::Field{"m_background", &P::m_background},
                          engine::Field{"m_timer", &P::m_timer},
                          engine::Field{"m_day7Avatars", &P::m_day7Avatars},
                          engine::Field{"m_flyIn", &P::m_flyIn}};
    }

    /// Reads the six keys; an unreadable time counts as never taken, so a gift is due.
    void LoadRewards();
    /// A gift is due when the last taking's local calendar day differs from today's.
    bool HasReward() const;
    void InitRewards();
    /// Gives the gift of day m_count with ratio r (1 plain, 2 doubled); another index gives nothing.
    void ClaimReward(int ratio);
    void SaveRewards();

    void ClaimOnclick();
    void ClaimX2Onclick();
    void WatchAdsNextDayOnClick();
    void CloseOnclick();
    void OnClaimX2();
    void OnSkipDay();

    int GetRandomCoinSkin() const;
    int GetRandomRescueSkin() const;
    int GetRandomPremiumSkin() const;

    void ActiveDayGlow(engine::Object* tile, bool active);
    void ActiveDayCheck(engine::Object* tile, bool active);
    void SetAvatar(engine::Object* icon, int skin, bool isDay7);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::vector<engine::Handle<engine::Object>> m_days;  // children "glow", "check", "icon"; the last "day-7"
    engine::Handle<engine::Button> m_buttonClaim;
    engine::Handle<engine::Button> m_buttonClaimX2;
    engine::Handle<engine::Button> m_buttonSkip;
    engine::Handle<engine::Button> m_buttonClose;
    engine::UiSprite m_grayBackground;
    std::vector<engine::UiSprite> m_background;  // [0] days 1 to 6, [1] day 7
    engine::Handle<engine::Object> m_timer;      // its first child holds the countdown label
    std::vector<engine::Handle<engine::Object>> m_day7Avatars;  // named "daily_team" + skin id
    engine::Handle<RewardFlyIn> m_flyIn;

    int m_count = -1;
    double m_time = 0;
    int m_reclaim = 0;
    int m_newCoinSkin = 0;  // 0: none drawn (an empty catalogue list)
    int m_newRescueSkin = 0;
    int m_newPremiumSkin = 0;
    std::vector<int> newSkins;

private:
    void RestartCycle();
    void TakeGift(int ratio);
    void GrantSkin(int skin);
    void ShowObject(engine::Object* object, bool shown);
    void SetBackground(engine::Object* tile, const engine::UiSprite& sprite);
    int TileCount() const { return static_cast<int>(m_days.size()); }

    engine::Subscriptions m_shown;  // handlers heard while the popup is shown
    engine::TweenSequenceHandle m_skipPulse;
    bool m_due = false;             // as of the last InitRewards
};

}  // namespace velspan
