/*
 * Runs the main menu mostly by reacting to events: Awake subscribes the handlers and binds the
 * buttons, then Start asks MainController for a refresh, and from there the events rewrite the
 * widgets. Button handlers play a click and hand the work on to MainController, AdsManager or,
 * through the closing mask, GameAssetManager. The spin countdown, the notice slide and the mask
 * each keep a handle to their running work, which lets the countdown refuse a second start and the
 * notice begin again. Widgets are looked up through handles when needed, and a missing one usually
 * just skips its step.
 */
#include "menu/MainScene.hpp"

#include "core/GameAssetManager.hpp"
#include "core/GameConstant.hpp"
#include "core/GameExtension.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/time/Clock.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"
#include "menu/FreeSpinCountdown.hpp"
#include "menu/PopupManager.hpp"
#include "rewards/PopupLuckySpin.hpp"
#include "rewards/RewardFlyIn.hpp"
#include "services/AdsManager.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

namespace {
void Click() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false); }
void SetShown(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}
// Resolves the handle first: an Object is switched itself, while for a component the whole object
// that carries it is switched. An empty handle does nothing, so callers need no check of their
// own.
template <class C>
void SetShown(const engine::Handle<C>& h, bool shown) {
    if constexpr (std::is_same_v<C, engine::Object>) SetShown(h.Get(), shown);
    else if (C* c = h.Get()) c->GetObject().SetActive(shown);
}
constexpr int NOTICE_DOT = 2;  // the child index of a button's notice dot
}  // namespace

// Without the configuration this returns before subscribing or binding, so neither events nor
// buttons reach the handlers, and m_configured keeps OnEnable and Start idle as well.
void MainScene::Awake() {
    m_configured = MainController::ConfigLoaded();
    if (!m_configured) return;  // the start-up scene is on its way
    m_stop = false;
    // Taken before a notice can have moved it; OnNoVideoAds measures each slide from this
    // position, not from wherever the last one left the element.
    if (auto* notice = NoticeRect()) m_startPosNoVideo = notice->GetAnchoredPosition();
    Subscribe(MainController::openPopupEvent, this, &MainScene::OnOpenPopup);
    Subscribe(MainController::showMainUIEvent, this, &MainScene::OnShow);
    Subscribe(MainController::updateCoinEvent, this, &MainScene::OnUpdateCoin);
    Subscribe(MainController::changeSkinEvent, this, &MainScene::OnChangeSkin);
    Subscribe(MainController::updateHeartEvent, this, &MainScene::OnUpdateHeart);
    Subscribe(MainController::updateLevelResultEvent, this, &MainScene::OnUpdateLevelResult);
    Subscribe(MainController::noVideoRewardEvent, this, &MainScene::OnNoVideoAds);
    Subscribe(MainController::bonusHeartEvent, this, &MainScene::OnBonusHeart);
    Subscribe(MainController::bonusCoinEvent, this, &MainScene::OnBonusCoin);
    Subscribe(MainController::bonusSkinEvent, this, &MainScene::OnBonusSkin);
    Subscribe(MainController::resetUiEvent, this, &MainScene::OnResetUi);
    Subscribe(MainController::trySkinUIEvent, this, &MainScene::OnTrySkin);
    Subscribe(MainController::updateSpinEvent, this, &MainScene::OnUpdateSpin);
    Subscribe(MainController::updateKeyTreasureEvent, this, &MainScene::OnUpdateKey);
    BindButtons();
}

// Takes the Button from a plain object; an absent object or one without a Button is left unbound.
// The overload in BindButtons does the same for handles that already point to a Button.
void MainScene::BindButton(engine::Object* object, void (MainScene::*handler)()) {
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (button) Subscribe(button->onClick, this, handler, button->Life());
}

void MainScene::BindButtons() {
    BindButton(m_buttonPlay.Get(), &MainScene::PlayOnclick);
    BindButton(m_buttonShop.Get(), &MainScene::ShopOnclick);
    BindButton(m_buttonDailyGift.Get(), &MainScene::DailyRewardOnclick);
    BindButton(m_buttonLuckySpin.Get(), &MainScene::LuckySpinOnclick);
    auto bind = [this](const engine::Handle<engine::Button>& h, void (MainScene::*handler)()) {
        if (engine::Button* b = h.Get()) Subscribe(b->onClick, this, handler, b->Life());
    };
    bind(m_buttonHeartAds, &MainScene::HeartAdsOnclick);
    bind(m_buttonCoinAds, &MainScene::CoinAdsOnclick);
    bind(m_buttonSkipLevel, &MainScene::SkipLevelOnclick);
    bind(m_buttonTreasure, &MainScene::TreasureOnclick);
    // Retry and the won panel's "text-nothanks" share PlayOnclick with the Play button, so the
    // m_stop guard there covers the three of them together.
    bind(m_buttonRetry, &MainScene::PlayOnclick);
    BindButton(CompleteChild("button-x2-reward-ads"), &MainScene::X2LevelRewardOnclick);
    BindButton(CompleteChild("button-x2-reward"), &MainScene::X2FreeLevelRewardOnclick);
    BindButton(CompleteChild("text-nothanks"), &MainScene::PlayOnclick);  // leaving the won panel
}

// Only with the configuration loaded: before it, nothing here has anything to read.
void MainScene::OnEnable() {
    if (m_configured) ShowNoticeIcon();
}

void MainScene::Start() {
    // Filled in only when the scene has not set the label itself. The countdown looks this handle
    // up again on each tick, so a label found here is written even if a countdown is already
    // running.
    if (!m_configured) return;
    // The wheel's own countdown label is the one the free-spin countdown writes.
    if (!m_countdownInLuckySpin && popupManager && popupManager->m_luckySpin)
        if (PopupLuckySpin* wheel = popupManager->m_luckySpin->GetComponent<PopupLuckySpin>())
            m_countdownInLuckySpin = wheel->m_countdownText;
    MainController::UpdateUI();
    if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
    // The first visit of a run offers the daily gift, due or not.
    if (MainModel::mapLevel > 4 && MainModel::justOpenApp) {
        // At mapLevel 4 or below the flag is left set here, so the offer waits for a later visit
        // with mapLevel at 5 or more.
        MainController::OpenPopup(PopupType::DailyReward);
        MainModel::justOpenApp = false;
    }
}

// Popups take the place of the main panel and the banner; OnShow brings both back and reads the
// notice dots again, since a popup may have used up what a dot announced.
void MainScene::OnOpenPopup(PopupType, std::optional<std::string>) {
    SetShown(m_mainPanel, false);
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}

void MainScene::OnShow() {
    SetShown(m_mainPanel, true);
    ShowNoticeIcon();
    if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

void MainScene::OnUpdateCoin(int total) {
    if (RewardFlyIn* flyIn = m_flyIn.Get()) flyIn->OnUpdateCoin(total);
}

void MainScene::OnBonusCoin(int amount) {
    if (RewardFlyIn* flyIn = m_flyIn.Get()) flyIn->OnBonusCoin(amount);
}

void MainScene::OnBonusHeart(int heart) {
    if (RewardFlyIn* flyIn = m_flyIn.Get()) flyIn->OnBonusHeart(heart);
}

void MainScene::OnUpdateHeart(int total) {
    if (engine::Label* label = m_textHeart.Get()) label->SetText(std::to_string(total));
}

// Changes only the looks of the two balls. A worn skin and a skin on trial both come through here,
// so showing a trial stores nothing in the model.
void MainScene::Dress(int skin) {
    const SkinInfo& info = MainModel::skinConfig.GetSkin(skin);
    if (engine::SkeletonGraphic* red = m_playerRed.Get()) GameExtension::SetSkin(red, info.red);
    if (engine::SkeletonGraphic* blue = m_playerBlue.Get()) GameExtension::SetSkin(blue, info.blue);
}

void MainScene::OnChangeSkin(int, int skin) { Dress(skin); }
void MainScene::OnTrySkin(int skin) { Dress(skin); }

void MainScene::OnBonusSkin(int skin) {
    engine::Object* panel = m_bonusSkin.Get();
    if (!panel) return;
    panel->SetActive(true);
    const SkinInfo& info = MainModel::skinConfig.GetSkin(skin);
    if (engine::Object* red = panel->FindChild("icon-red"))
        GameExtension::SetSkin(red->GetComponent<engine::SkeletonGraphic>(), info.red);
    if (engine::Object* blue = panel->FindChild("icon-blue"))
        GameExtension::SetSkin(blue->GetComponent<engine::SkeletonGraphic>(), info.blue);
    // The panel was switched on above; the sequence only waits 2 s and hides it.
    StartSequence(BonusSkin());
}

engine::Sequence MainScene::BonusSkin() {
    co_await engine::WaitSeconds{2.0f};
    SetShown(m_bonusSkin, false);
}

// The argument is the level to play next, so the badge names the one before it: 5 gives "Level 4",
// while 1 and 0 give "Complete Tutorial".
std::string MainScene::BadgeText(int mapLevel) {
    return mapLevel > 1 ? "Level " + std::to_string(mapLevel - 1) : "Complete Tutorial";
}

// Picks one of three screens: lost, won, or the plain menu when there is no result. Each branch
// sets the complete and fail panels and the try-skin block explicitly, because an earlier update
// may have left another combination showing.
void MainScene::OnUpdateLevelResult(std::optional<LevelResult> result) {
    const int next = MainModel::GetMapLevel();
    if (engine::Label* play = m_textPlayLevel.Get()) play->SetText(next > 0 ? "LEVEL " + std::to_string(next) : "TUTORIAL");
    engine::Label* badge = m_textLevel.Get();
    RewardFlyIn* flyIn = m_flyIn.Get();
    if (result) {
        SetShown(m_buttonPlay, false);
        // The counter is put at the total from before the level, and OnUpdateCoin then gets that
        // same figure, so the won panel's reward has its old value to count up from.
        if (flyIn) flyIn->m_currentCoins = result->oldCoin;
        if (badge) badge->SetText(BadgeText(result->mapLevel));
        if (!result->isComplete) {
            SetShown(m_trySkinUi, true);
            OnUpdateCoin(result->oldCoin);
            SetShown(m_objComplete, false);
            SetShown(m_objFail, true);
            SoundManager::PlaySound(GameConstant::AUDIO_GAMEOVER, false, false);
            StartSequence(SchedulePlaySoundBG(3.5f));
            return;
        }
        SetShown(m_trySkinUi, false);
        OnUpdateCoin(result->oldCoin);
        SetShown(m_objComplete, true);
        SetShown(m_objFail, false);
        ShowLevelComplete(*result);
        return;
    }
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_HOME, true, true);
    if (badge) {
        // The badge's parent is hidden at mapLevel 0, when there is no finished level or tutorial
        // to name.
        if (engine::Object* holder = badge->GetObject().GetParent()) holder->SetActive(MainModel::mapLevel > 0);
        badge->SetText(BadgeText(MainModel::mapLevel));
    }
    SetShown(m_objComplete, false);
    SetShown(m_objFail, false);
    SetShown(m_buttonPlay, true);
    // With no reward to pour in, the counter's own value and the total shown are both set to the
    // wallet as it stands.
    if (flyIn) flyIn->m_currentCoins = MainModel::totalCoin;
    OnUpdateCoin(MainModel::totalCoin);
    SetShown(m_trySkinUi, true);
}

void MainScene::ShowNoticeIcon() {
    auto dot = [](const engine::Handle<engine::Object>& button, bool shown) {
        engine::Object* b = button.Get();
        // The dot is child 2, so a button needs at least three children; one with fewer is left
        // alone.
        if (b && b->ChildCount() > NOTICE_DOT) b->GetChild(NOTICE_DOT)->SetActive(shown);
    };
    PopupManager* manager = popupManager.Get();
    dot(m_buttonDailyGift, manager && manager->HasDailyGift());
    dot(m_buttonLuckySpin, MainModel::spinQuatity > 0);
    dot(m_buttonShop, manager && manager->RescueSkinAvailable());
}

void MainScene::OnUpdateKey() {
    engine::Object* keys = m_objectKeys.Get();
    // Both sprites must be present, as the loop indexes 0 and 1.
    if (!keys || m_spriteKeys.size() < 2) return;
    for (int i = 0; i < keys->ChildCount(); ++i)
        if (auto* image = keys->GetChild(i)->GetComponent<engine::Image>())
            image->SetSprite(m_spriteKeys[i < MainModel::keyQuantity ? 0 : 1]);
}

void MainScene::OnUpdateSpin() {
    if (MainModel::spinQuatity > 0) {
        if (engine::Label* label = m_textTimeLuckySpin.Get()) label->SetText(LUCKY_SPIN_TEXT);
        return;
    }
    // One countdown at a time: a second would write the same labels and grant a spin of its own.
    if (!m_spinCountdown.IsRunning()) m_spinCountdown = StartSequence(ScheduleLuckySpin());
}

// Resumes or begins the wait for a free spin, ticks it down on two labels, then grants one spin.
// If the stored time ran out while the game was closed, the remainder is 0, the loop is skipped
// and the spin is granted at once.
engine::Sequence MainScene::ScheduleLuckySpin() {
    engine::Label* label = m_textTimeLuckySpin.Get();
    if (label) label->GetObject().SetActive(true);
    engine::PreferenceStore* prefs = MainModel::Prefs();
    namespace C = GameConstant;
    auto read = [prefs](const char* key) -> std::optional<std::string> {
        if (!prefs || !prefs->HasKey(key)) return std::nullopt;
        return prefs->GetString(key);
    };
    const double now = engine::Clock::Current().UtcNow();
    FreeSpinCountdown countdown = FreeSpinCountdown::Compute(read(C::PLAYER_PREF_LUCKY_SPIN_START_TIME),
                                                             read(C::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME), now,
                                                             MainModel::luckSpinDuration);
    // Written back before the first wait, so a countdown that has just begun, or whose values were
    // corrected, is found again by the next launch and goes on from the same start.
    if (prefs) {
        prefs->SetString(C::PLAYER_PREF_LUCKY_SPIN_START_TIME, engine::FormatDouble(countdown.start));
        prefs->SetString(C::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME, engine::FormatDouble(countdown.length));
        prefs->Save();
    }
    double count = countdown.remaining;
    // Counts by ticks and does not read the clock again: 2.5 s left shows 2, 1 and 0 seconds, and
    // the grant follows the third wait.
    while (count > 0) {
        const std::string span = FreeSpinCountdown::FormatSpan(count);
        // Looked up again on each pass, because the label may be destroyed during the wait.
        if ((label = m_textTimeLuckySpin.Get())) label->SetText(span);
        if (engine::Label* inWheel = m_countdownInLuckySpin.Get()) inWheel->SetText(NEXT_FREE_TEXT + span);
        co_await engine::WaitSeconds{1.0f};
        count -= 1;
    }
    // The keys go (and are saved) before the grant, so whatever the grant sets off finds no
    // finished countdown, and a quit right after it cannot pay the spin twice.
    if (prefs) {
        prefs->DeleteKey(C::PLAYER_PREF_LUCKY_SPIN_START_TIME);
        prefs->DeleteKey(C::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME);
        prefs->Save();
    }
    // Cleared before the grant: OnUpdateSpin starts a new countdown only when this handle is not
    // running, and the grant may bring that handler in.
    m_spinCountdown = {};
    MainController::UpdateSpin(1);
}

engine::RectTransform* MainScene::NoticeRect() const {
    engine::Object* notice = m_noVideoAds.Get();
    return notice ? notice->GetComponent<engine::RectTransform>() : nullptr;
}

// The notice comes down, stays 2 s and goes back up; a second notice starts it over.
void MainScene::OnNoVideoAds() {
    engine::RectTransform* rect = NoticeRect();
    if (!rect) return;
    engine::Object& notice = rect->GetObject();
    // The old slide is killed before the position is reset; otherwise it would go on moving the
    // notice, and its completion would hide the new one.
    m_noticeTween.Kill();
    rect->SetAnchoredPosition(m_startPosNoVideo);
    notice.SetActive(true);
    const float y = m_startPosNoVideo.y;
    engine::Handle<MainScene> self = this;
    // Builds one 0.5 s leg of vertical movement. Screen and rect are looked up when the leg
    // starts, since the second leg is built only after the first ends; if either is gone an empty
    // tween handle is returned. The x position is read afresh on each step and kept.
    auto slide = [self](float to, float delay) {
        MainScene* s = self.Get();
        engine::RectTransform* r = s ? s->NoticeRect() : nullptr;
        if (!r) return engine::TweenHandle{};
        engine::Handle<engine::RectTransform> h = r;
        return engine::Tweens::To<float>(
                   r->Life(), [h] { return h ? h->GetAnchoredPosition().y : 0.0f; },
                   [h](float v) {
                       if (engine::RectTransform* t = h.Get()) t->SetAnchoredPosition({t->GetAnchoredPosition().x, v});
                   },
                   to, 0.5f)
            .SetDelay(delay);
    };
    // From y 200 the first leg ends at -200; the second waits 2 s there, returns to 200, and then
    // the object is switched off. Each leg is stored in m_noticeTween as it starts, so the Kill
    // above reaches whichever one is running.
    m_noticeTween = slide(y - NOTICE_SLIDE, 0).OnComplete([self, slide, y] {
        MainScene* s = self.Get();
        if (!s) return;
        s->m_noticeTween = slide(y, 2.0f).OnComplete([self] {
            MainScene* m = self.Get();
            if (engine::RectTransform* r = m ? m->NoticeRect() : nullptr) r->GetObject().SetActive(false);
        });
    });
}

// The first press sets m_stop and later presses only click, so a double tap cannot start two ads
// or two closing masks. With showIntersNextLevel set and an ad service present, the mask waits for
// the ad's callback; otherwise it starts at once.
void MainScene::PlayOnclick() {
    Click();
    if (m_stop) return;
    m_stop = true;
    if (MainModel::showIntersNextLevel && AdsManager::Instance)
        AdsManager::Instance->ShowInterstitial(INTERSTITIAL_PLAY, [self = engine::Handle<MainScene>(this)] {
            // The callback arrives later, when the screen may be gone, so it goes through a handle
            // and not a bare this.
            if (MainScene* s = self.Get()) s->SceneOut();
        });
    else
        SceneOut();
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}

void MainScene::SetMaskSize(float width, float height) {
    if (engine::RectTransform* mask = m_mask.Get()) mask->SetSizeDelta({width, height});
}

// Closes the mask in two legs and then opens the level: 0.8 s from full to middle size, a 0.5 s
// pause, and 0.5 s down to nothing, about 1.8 s in all.
void MainScene::SceneOut() {
    SetShown(m_maskObject, true);
    // Shared by both legs, so the second starts from the width the first ended on, and held by the
    // lambdas because they outlive this call.
    auto width = std::make_shared<int>(static_cast<int>(MASK_FULL_WIDTH));
    engine::Handle<MainScene> self = this;
    auto second = [self, width] {
        MainScene* s = self.Get();
        if (!s) return;
        s->m_maskTween = engine::Tweens::To<int>(
                             s->Life(), [width] { return *width; },
                             [self, width](int w) {
                                 *width = w;
                                 if (MainScene* m = self.Get())
                                     m->SetMaskSize(static_cast<float>(w), w / MASK_MID_WIDTH * MASK_MID_HEIGHT);
                             },
                             0, 0.5f)
                             .SetEase(engine::Ease::OutQuart)
                             .SetDelay(0.5f)
                             .OnComplete([] {
                                 if (GameAssetManager::api) GameAssetManager::api->OpenSceneLevel(false);
                             });
    };
    m_maskTween = engine::Tweens::To<int>(
                      Life(), [width] { return *width; },
                      [self, width](int w) {
                          *width = w;
                          if (MainScene* m = self.Get())
                              m->SetMaskSize(static_cast<float>(w), w / MASK_FULL_WIDTH * MASK_FULL_HEIGHT);
                      },
                      static_cast<int>(MASK_MID_WIDTH), 0.8f)
                      .SetEase(engine::Ease::OutQuart)
                      .OnComplete(second);
}

void MainScene::ShopOnclick() {
    Click();
    MainController::OpenPopup(PopupType::Store);
}

void MainScene::DailyRewardOnclick() {
    Click();
    MainController::OpenPopup(PopupType::DailyReward);
}

void MainScene::LuckySpinOnclick() {
    Click();
    MainController::OpenPopup(PopupType::LuckySpin);
}

void MainScene::TreasureOnclick() {
    Click();
    MainController::OpenPopup(PopupType::Treasure);
}

// Only asks for the video: no heart is added here. The coin and skip-level buttons work the same
// way, each passing its own constant to say which reward is wanted.
void MainScene::HeartAdsOnclick() {
    Click();
    if (AdsManager::Instance) AdsManager::Instance->ShowVideoReward(GameConstant::ADS_HEART);
    TrackingManager::WatchAdsMenuLive();
}

void MainScene::CoinAdsOnclick() {
    Click();
    if (AdsManager::Instance) AdsManager::Instance->ShowVideoReward(GameConstant::ADS_COINS_500);
    TrackingManager::WatchAdsMenuCoin();
}

void MainScene::SkipLevelOnclick() {
    Click();
    if (AdsManager::Instance) AdsManager::Instance->ShowVideoReward(GameConstant::ADS_SKIP_LEVEL);
}

}  // namespace velspan
