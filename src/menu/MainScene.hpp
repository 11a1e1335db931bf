#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/LevelResult.hpp"
#include "core/PopupType.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSprite.hpp"

namespace velspan {

class PopupManager;
class RewardFlyIn;

// The popups the menu asks for after a won level, in the order they are asked for.
enum class PostLevelRow { UnlockSkin, Treasure, DailyReward, RateUs, LuckySpin, Shop };

// The main menu: the wallet, the level badge, the two balls in the worn skin, notice dots on the
// daily-gift, lucky-spin and shop buttons, three rewarded-ad buttons, and Play, which closes a mask
// over the screen and opens the level. Right after a level it shows the won or lost panel: the
// coin reward pouring into the counter, the offer to double it, and the post-level popups, each
// asked for half a second later in a fixed order. It changes the model only through MainController.
class MainScene : public engine::Component {
public:
    static constexpr float MASK_FULL_WIDTH = 6270, MASK_FULL_HEIGHT = 3280;
    static constexpr float MASK_MID_WIDTH = 850, MASK_MID_HEIGHT = 445;
    static constexpr float NOTICE_SLIDE = 400;        // px the no-video notice comes down
    static constexpr float SCHEDULE_DELAY = 0.5f;     // s from the result to the post-level popups
    static constexpr int MAX_SHOWER_COINS = 20;
    static constexpr const char* LUCKY_SPIN_TEXT = "LUCKY SPIN";
    static constexpr const char* NEXT_FREE_TEXT = "Next free: ";
    static constexpr const char* INTERSTITIAL_PLAY = "play";

    static constexpr auto Fields() {
        using M = MainScene;
        return std::tuple{
            engine::Field{"m_mainPanel", &M::m_mainPanel}, engine::Field{"m_textCoin", &M::m_textCoin},
            engine::Field{"m_textHeart", &M::m_textHeart}, engine::Field{"m_heart", &M::m_heart},
            engine::Field{"m_playerRed", &M::m_playerRed}, engine::Field{"m_playerBlue", &M::m_playerBlue},
            engine::Field{"m_objComplete", &M::m_objComplete}, engine::Field{"m_objFail", &M::m_objFail},
            engine::Field{"m_buttonPlay", &M::m_buttonPlay}, engine::Field{"m_maskObject", &M::m_maskObject},
            engine::Field{"m_mask", &M::m_mask}, engine::Field{"m_coinCompletePos", &M::m_coinCompletePos},
            engine::Field{"m_coinCompleteHolder", &M::m_coinCompleteHolder},
            engine::Field{"m_coinCompleteFinishPos", &M::m_coinCompleteFinishPos},
            engine::Field{"m_textLevel", &M::m_textLevel}, engine::Field{"m_noVideoAds", &M::m_noVideoAds},
            engine::Field{"m_bonusHeart", &M::m_bonusHeart}, engine::Field{"m_bonusCoin", &M::m_bonusCoin},
            engine::Field{"m_bonusSkin", &M::m_bonusSkin}, engine::Field{"m_effectWin", &M::m_effectWin},
            engine::Field{"m_trySkinUi", &M::m_trySkinUi}, engine::Field{"m_textTimeLuckySpin", &M::m_textTimeLuckySpin},
            engine::Field{"m_countdownInLuckySpin", &M::m_countdownInLuckySpin},
            engine::Field{"m_objectKeys", &M::m_objectKeys}, engine::Field{"m_spriteKeys", &M::m_spriteKeys},
            engine::Field{"popupManager", &M::popupManager}, engine::Field{"m_buttonLuckySpin", &M::m_buttonLuckySpin},
            engine::Field{"m_buttonDailyGift", &M::m_buttonDailyGift}, engine::Field{"m_buttonShop", &M::m_buttonShop},
            engine::Field{"m_buttonHeartAds", &M::m_buttonHeartAds}, engine::Field{"m_buttonCoinAds", &M::m_buttonCoinAds},
            engine::Field{"m_buttonSkipLevel", &M::m_buttonSkipLevel},
            engine::Field{"m_buttonTreasure", &M::m_buttonTreasure}, engine::Field{"m_buttonRetry", &M::m_buttonRetry},
            engine::Field{"m_textPlayLevel", &M::m_textPlayLevel},
            engine::Field{"m_flyIn", &M::m_flyIn}};
    }

    // Events (subscribed when created, when the configuration is loaded).
    void OnOpenPopup(PopupType type, std::optional<std::string> data);
    void OnShow();
    void OnUpdateCoin(int total);
    void OnChangeSkin(int previous, int skin);
    void OnUpdateHeart(int total);
    void OnUpdateLevelResult(std::optional<LevelResult> result);
    void OnNoVideoAds();
    void OnBonusHeart(int heart);
    void OnBonusCoin(int amount);
    void OnBonusSkin(int skin);
    void OnResetUi();
    void OnTrySkin(int skin);
    void OnUpdateSpin();
    void OnUpdateKey();

    // Buttons.
    void PlayOnclick();
    void ShopOnclick();
    void DailyRewardOnclick();
    void LuckySpinOnclick();
    void TreasureOnclick();
    void HeartAdsOnclick();
    void CoinAdsOnclick();
    void SkipLevelOnclick();
    void X2LevelRewardOnclick();
    void X2FreeLevelRewardOnclick();

    void ShowNoticeIcon();
    void ShowLevelComplete(const LevelResult& result);
    /// The post-level popups a won level asks for, from the model as it stands (the lucky-spin
    /// count already raised for this level).
    static std::vector<PostLevelRow> ScheduledRows(const LevelResult& result);
    /// "Level N" of the last completed level, or "Complete Tutorial" before level 1.
    static std::string BadgeText(int mapLevel);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    bool Stopped() const { return m_stop; }
    bool CountdownRunning() const { return m_spinCountdown.IsRunning(); }

    engine::Handle<engine::Object> m_mainPanel;
    engine::Handle<engine::Label> m_textCoin;
    engine::Handle<engine::Label> m_textHeart;
    engine::Handle<engine::Object> m_heart;
    engine::Handle<engine::SkeletonGraphic> m_playerRed;  // either may be absent
    engine::Handle<engine::SkeletonGraphic> m_playerBlue;
    engine::Handle<engine::Object> m_objComplete;
    engine::Handle<engine::Object> m_objFail;
    engine::Handle<engine::Object> m_buttonPlay;
    engine::Handle<engine::Object> m_maskObject;
    engine::Handle<engine::RectTransform> m_mask;
    engine::Handle<engine::Object> m_coinCompletePos;
    engine::Handle<engine::Object> m_coinCompleteHolder;  // child "coin" is the shower's template
    engine::Handle<engine::Object> m_coinCompleteFinishPos;
    engine::Handle<engine::Label> m_textLevel;  // its parent is the badge
    engine::Handle<engine::Object> m_noVideoAds;
    engine::Handle<engine::Object> m_bonusHeart;
    engine::Handle<engine::Object> m_bonusCoin;
    engine::Handle<engine::Object> m_bonusSkin;  // children "icon-red" and "icon-blue"
    engine::Handle<engine::Object> m_effectWin;
    engine::Handle<engine::Object> m_trySkinUi;
    engine::Handle<engine::Label> m_textTimeLuckySpin;
    engine::Handle<engine::Label> m_countdownInLuckySpin;
    engine::Handle<engine::Object> m_objectKeys;  // its children are the key slots
    std::vector<engine::UiSprite> m_spriteKeys;   // [0] a held key, [1] an empty slot
    engine::Handle<PopupManager> popupManager;
    engine::Handle<engine::Object> m_buttonLuckySpin;  // child 2 of each is its notice dot
    engine::Handle<engine::Object> m_buttonDailyGift;
    engine::Handle<engine::Object> m_buttonShop;
    engine::Handle<engine::Button> m_buttonHeartAds;
    engine::Handle<engine::Button> m_buttonCoinAds;
    engine::Handle<engine::Button> m_buttonSkipLevel;
    engine::Handle<engine::Button> m_buttonTreasure;  // the key row
    engine::Handle<engine::Button> m_buttonRetry;     // the lost panel's way back into the level
    engine::Handle<engine::Label> m_textPlayLevel;    // the level Play opens
    engine::Handle<RewardFlyIn> m_flyIn;              // the counting counter and the bonus fly-ins

private:
    void BindButtons();
    engine::RectTransform* NoticeRect() const;
    void BindButton(engine::Object* object, void (MainScene::*handler)());
    void Dress(int skin);
    void SceneOut();
    void SetMaskSize(float width, float height);
    engine::Object* CompleteChild(const char* path) const;
    void ShowCompleteChild(const char* path, bool shown);
    void StartSchedule(const LevelResult& result);
    engine::Sequence ScheduleLuckySpin();
    engine::Sequence ScheduleRow(PostLevelRow row);
    engine::Sequence ScheduleShowNoThanks();
    engine::Sequence SchedulePlaySoundBG(float time);
    engine::Sequence CreateCompleteCoin(int count);
    engine::Sequence CoinMoveFinish();
    engine::Sequence BonusSkin();
    engine::Sequence HideSoon(engine::Handle<engine::Object> object, float seconds);

    bool m_configured = false;  // the configuration was loaded when the screen was created
    bool m_stop = false;
    std::vector<engine::Handle<engine::Object>> m_coins;
    engine::Handle<engine::Object> m_rainSound;
    int m_counter = 0;
    engine::Vector2 m_startPosNoVideo{};  // its anchored position: a laid-out element moves by that
    engine::SequenceHandle m_spinCountdown;
    engine::SequenceHandle m_noThanks;
    engine::TweenHandle m_maskTween;
    engine::TweenHandle m_noticeTween;
};

}  // namespace velspan
