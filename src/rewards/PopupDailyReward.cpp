/*
 * Runs the seven-day gift popup from a count and a time kept in the preference store. Each showing
 * loads them, then InitRewards decides whether a gift is due, moves m_count on to the day on offer
 * and redraws tiles and buttons. Claims meet in TakeGift, which pays by m_count, stamps the time,
 * saves and redraws; the doubled one gets there when its video event arrives. Skipping a day moves
 * the stamp back to yesterday, so the same redraw offers the next gift.
 */
#include "rewards/PopupDailyReward.hpp"

#include <string>

#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "core/StoreConfig.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"
#include "engine/time/Clock.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ImageAnimator.hpp"
#include "engine/ui/Label.hpp"
#include "rewards/AvatarOnImage.hpp"
#include "rewards/DailyCalendar.hpp"
#include "rewards/RandomSkin.hpp"
#include "services/AdsManager.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

namespace {
// These indices count from 0 and serve both as positions in m_days and as the matching cases in
// ClaimReward, so the tiles and the cases have to keep the same order.
constexpr int DAY_COIN_SKIN = 1;     // m_count of day 2
constexpr int DAY_RESCUE_SKIN = 4;   // day 5
constexpr int DAY_7 = 6;
constexpr int FIRST_CYCLE_SKINS[3] = {2, 7, 14};  // days 2, 5 and 7 before the first restart

bool InDevelopment() {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    return services && services->Device().IsDevelopment();
}

template <class List>
std::vector<int> SkinsOf(const List& list) {
    std::vector<int> skins;
    for (const auto& entry : list) skins.push_back(entry.skin);
    return skins;
}
}  // namespace

void PopupDailyReward::Awake() {
    // The fly-in normally sits on the popup's own object.
    if (!m_flyIn) m_flyIn = GetObject().GetComponent<RewardFlyIn>();
    if (engine::Button* b = m_buttonClaim.Get()) Subscribe(b->onClick, this, &PopupDailyReward::ClaimOnclick);
    if (engine::Button* b = m_buttonClaimX2.Get()) Subscribe(b->onClick, this, &PopupDailyReward::ClaimX2Onclick);
    if (engine::Button* b = m_buttonSkip.Get()) Subscribe(b->onClick, this, &PopupDailyReward::WatchAdsNextDayOnClick);
    if (engine::Button* b = m_buttonClose.Get()) Subscribe(b->onClick, this, &PopupDailyReward::CloseOnclick);
}

void PopupDailyReward::OnEnable() {
    // These handlers are dropped in OnDisable, so an event raised while the popup is hidden does
    // not reach them, and repeated showings do not pile up handlers that would each answer one
    // event.
    m_shown.Add(MainController::claimX2DailyRewardEvent, this, &PopupDailyReward::OnClaimX2);
    m_shown.Add(MainController::skipDailyGiftEvent, this, &PopupDailyReward::OnSkipDay);
    if (RewardFlyIn* flyIn = m_flyIn.Get()) {
        m_shown.Add(MainController::updateCoinEvent, flyIn, &RewardFlyIn::OnUpdateCoin);
        m_shown.Add(MainController::bonusHeartEvent, flyIn, &RewardFlyIn::OnBonusHeart);
    }
    // Filled before InitRewards because a cycle restart in there draws skins, and the draws pass
    // this list to the picker.
    newSkins = RandomSkin::ReservedSkins();
    // InitRewards steps m_count in memory without saving it, so each showing starts again from the
    // stored value. With 2 stored and a gift due, the popup offers index 3; closed unclaimed and
    // reopened, it loads 2 and offers 3 again, not 4.
    LoadRewards();
    InitRewards();
    // One pulse per showing: the previous showing's is killed when it hides.
    if (engine::Button* skip = m_buttonSkip.Get()) {
        engine::Object& o = skip->GetObject();
        o.GetTransform().SetLocalScale({1, 1, 1});
        m_skipPulse = engine::Tweens::Sequence(o.Life());
        m_skipPulse.Append(engine::Tweens::Scale(o, engine::Vector3{1.1f, 1.1f, 1}, 0.5f))
            .Append(engine::Tweens::Scale(o, engine::Vector3{1, 1, 1}, 0.5f))
            .SetLoops(-1)
            .SetUpdate(engine::UpdateMode::Real);
    }
    if (RewardFlyIn* flyIn = m_flyIn.Get()) flyIn->InitFromWallet();
}

void PopupDailyReward::OnDisable() {
    newSkins.clear();
    m_shown.Clear();
    m_skipPulse.Kill();
}

void PopupDailyReward::LoadRewards() {
    engine::PreferenceStore* prefs = MainModel::Prefs();
    if (!prefs) return;
    // The default -1 means no gift taken yet: the first due gift steps it to 0, which is day 1.
    m_count = prefs->GetInt(KEY_COUNT, -1);
    const std::string text = prefs->GetString(KEY_TIME, "0");
    if (std::optional<double> time = DailyCalendar::ParseTime(text)) {
        m_time = *time;
    } else {
        engine::Log::Warning("%s holds \"%s\", not a time; the gift counts as due", KEY_TIME, text.c_str());
        m_time = 0;
    }
    m_reclaim = prefs->GetInt(KEY_RECLAIM, 0) != 0 ? 1 : 0;
    m_newCoinSkin = prefs->GetInt(KEY_NEW_COIN_SKIN, 0);
    m_newRescueSkin = prefs->GetInt(KEY_NEW_RESCUE_SKIN, 0);
    m_newPremiumSkin = prefs->GetInt(KEY_NEW_PREMIUM_SKIN, 0);
    if (m_count < -1 || m_count >= DAYS) {
        // A count from a damaged save: the streak cannot be trusted past the last day.
        engine::Log::Warning("%s holds %d; read as the last day of a cycle", KEY_COUNT, m_count);
        // A stored 9 becomes 6, so the next due gift restarts the cycle. Anything below -1 becomes
        // -1, which starts at day 1 and leaves m_reclaim as it was loaded.
        m_count = m_count < -1 ? -1 : DAYS - 1;
    }
}

void PopupDailyReward::SaveRewards() {
    engine::PreferenceStore* prefs = MainModel::Prefs();
    if (!prefs) return;
    // m_count is stored as it stands: after a claim it is the day just taken, after a restart it
    // is -1.
    prefs->SetInt(KEY_COUNT, m_count);
    prefs->SetString(KEY_TIME, DailyCalendar::FormatTime(m_time));
    prefs->SetInt(KEY_RECLAIM, m_reclaim);
    prefs->SetInt(KEY_NEW_COIN_SKIN, m_newCoinSkin);
    prefs->SetInt(KEY_NEW_RESCUE_SKIN, m_newRescueSkin);
    prefs->SetInt(KEY_NEW_PREMIUM_SKIN, m_newPremiumSkin);
    prefs->Save();
}

bool PopupDailyReward::HasReward() const {
    const engine::Clock& clock = engine::Clock::Current();
    // Calendar days are compared, not elapsed hours, so a gift taken at 23:50 leaves the next one
    // due at midnight. A time of 0 lies in 1970 and so reads as due.
    return !DailyCalendar::SameLocalDay(static_cast<int64_t>(m_time), clock.UtcNowSeconds(), clock);
}

void PopupDailyReward::ShowObject(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

void PopupDailyReward::SetBackground(engine::Object* tile, const engine::UiSprite& sprite) {
    if (engine::Image* image = tile ? tile->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprite);
}

void PopupDailyReward::RestartCycle() {
    // Nothing in this class sets the flag back to 0, so each later cycle also uses drawn skins in
    // place of the fixed three.
    m_reclaim = 1;
    m_count = -1;
    m_newCoinSkin = GetRandomCoinSkin();
    m_newRescueSkin = GetRandomRescueSkin();
    m_newPremiumSkin = GetRandomPremiumSkin();
    for (int b = 0; b < TileCount(); ++b) {
        engine::Object* tile = m_days[static_cast<size_t>(b)].Get();
        ActiveDayGlow(tile, b == 0);
        ActiveDayCheck(tile, false);
        const size_t kind = b == DAYS - 1 ? 1 : 0;
        if (kind < m_background.size()) SetBackground(tile, m_background[kind]);
    }
    // Saved at once so the draw holds: if the popup closes before a claim, the next showing loads
    // -1 and the same three skins instead of drawing others. m_time is not touched here, so the
    // gift stays due.
    SaveRewards();
}

void PopupDailyReward::InitRewards() {
    const bool due = HasReward();
    // Stored before the tiles are drawn, because ActiveDayGlow reads it to choose between a moving
    // and a still glow.
    m_due = due;
    // The restart has to come before the step below: 6 goes to -1 and then to 0, day 1. Without it
    // the count would reach 7, which matches no tile and for which ClaimReward pays nothing.
    if (due && m_count >= DAY_7) RestartCycle();
    if (m_timer) ShowObject(m_timer.Get(), !due);
    if (m_buttonSkip) ShowObject(&m_buttonSkip->GetObject(), !due);
    if (due) ++m_count;
    for (int b = 0; b < TileCount(); ++b) {
        engine::Object* tile = m_days[static_cast<size_t>(b)].Get();
        ActiveDayGlow(tile, b == m_count);
        // With m_count 3 and the gift due, tiles 0 to 2 are checked and tile 3 only glows. Once it
        // is taken, due is false and tile 3 is checked as well.
        ActiveDayCheck(tile, b == m_count ? !due : b < m_count);
        const size_t kind = b == DAYS - 1 ? 1 : 0;
        // Only days before the current one turn gray. The current day keeps its normal background
        // even after it is taken, and the day 7 tile has its own at index 1.
        if (b < m_count && b < DAYS - 1) SetBackground(tile, m_grayBackground);
        else if (kind < m_background.size()) SetBackground(tile, m_background[kind]);
    }
    // The code below indexes fixed days up to 6, so it runs only when the scene supplies all seven
    // tiles.
    if (TileCount() == DAYS) {
        // The skin tiles show the skins they give: drawn ones in a restarted cycle, else the fixed three.
        const bool reclaim = m_reclaim == 1;
        auto icon = [this](int b) { return m_days[static_cast<size_t>(b)] ? m_days[static_cast<size_t>(b)]->FindChild("icon") : nullptr; };
        SetAvatar(icon(DAY_COIN_SKIN), reclaim ? m_newCoinSkin : FIRST_CYCLE_SKINS[0], false);
        SetAvatar(icon(DAY_RESCUE_SKIN), reclaim ? m_newRescueSkin : FIRST_CYCLE_SKINS[1], false);
        SetAvatar(icon(DAY_7), reclaim ? m_newPremiumSkin : FIRST_CYCLE_SKINS[2], true);
    }
    if (m_buttonClaim) ShowObject(&m_buttonClaim->GetObject(), due);
    // Days 2 and 5 give nothing but a skin, which a ratio cannot double. Day 7 keeps the button
    // because its coins and hearts do double.
    if (m_buttonClaimX2)
        ShowObject(&m_buttonClaimX2->GetObject(), due && m_count != DAY_COIN_SKIN && m_count != DAY_RESCUE_SKIN);
}

void PopupDailyReward::ActiveDayGlow(engine::Object* tile, bool active) {
    engine::Object* glow = tile ? tile->FindChild("glow") : nullptr;
    if (!glow) return;
    glow->SetActive(active);
    engine::ImageAnimator* animator = glow->GetComponent<engine::ImageAnimator>();
    // Switched on again first, because an earlier call may have stopped this tile's animator, and
    // the same tile can be on offer again after a restart.
    if (animator) animator->SetEnabled(true);
    // The day last taken keeps a still glow; day 7 keeps shining.
    if (!m_due && active && tile->GetName() != "day-7") {
        if (animator) {
            animator->Stop();
            animator->SetEnabled(false);
        }
        if (engine::Image* image = glow->GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
    }
}

void PopupDailyReward::ActiveDayCheck(engine::Object* tile, bool active) {
    if (engine::Object* check = tile ? tile->FindChild("check") : nullptr) check->SetActive(active);
}

void PopupDailyReward::SetAvatar(engine::Object* icon, int skin, bool isDay7) {
    if (!icon || skin == 0) return;  // no skin drawn: the tile keeps its picture
    if (!isDay7) {
        PutAvatarOnImage(skin, icon->GetComponent<engine::Image>(), true);
        return;
    }
    const std::string name = "daily_team" + std::to_string(skin);
    engine::Log::Debug("day 7 picture %s", name.c_str());
    engine::Object* found = nullptr;
    for (const auto& picture : m_day7Avatars)
        if (picture && picture->GetName() == name) found = picture.Get();
    // Without a picture for this skin the set is left as it is; going on would hide every one of
    // them.
    if (!found) return;
    // The pictures stand on the icon; the one of the skin is shown alone.
    for (const auto& picture : m_day7Avatars)
        if (picture) picture->SetActive(picture.Get() == found);
}

void PopupDailyReward::GrantSkin(int skin) {
    // No skin (an empty catalogue list) grants nothing, and an owned one is not listed twice.
    if (skin == 0) return;
    for (int owned : MainModel::unlockSkins)
        if (owned == skin) return;
    MainController::BuyCoinSkin(0, skin);
}

// The ratio scales coins and hearts but never the skin: day 7 at ratio 2 pays 20000 coins, 10
// hearts and one skin.
void PopupDailyReward::ClaimReward(int ratio) {
    const bool reclaim = m_reclaim == 1;
    switch (m_count) {
        case 0: MainController::UpdateCoin(1000 * ratio); break;
        case 1: GrantSkin(reclaim ? m_newCoinSkin : FIRST_CYCLE_SKINS[0]); break;
        case 2: MainController::BonusHeart(2 * ratio); break;
        case 3: MainController::UpdateCoin(5000 * ratio); break;
        case 4: GrantSkin(reclaim ? m_newRescueSkin : FIRST_CYCLE_SKINS[1]); break;
        case 5: MainController::BonusHeart(3 * ratio); break;
        case 6: {
            MainController::UpdateCoin(10000 * ratio);
            GrantSkin(reclaim ? m_newPremiumSkin : FIRST_CYCLE_SKINS[2]);
            TrackingManager::GetDay7Reward(std::to_string(ratio));
            // The hearts are saved with the day taken; only their fly-in waits, so closing the
            // popup or leaving the scene within the wait can neither lose nor repeat them.
            const int hearts = 5 * ratio;
            MainModel::UpdateHeart(hearts);
            // The delayed call copies the number and holds nothing of the popup, so it can run
            // after the popup is gone. It raises only the event, since UpdateHeart has already
            // been given the hearts.
            if (engine::Runtime* runtime = engine::Runtime::Current())
                runtime->DelayCall(DAY7_HEARTS_DELAY, [hearts] { MainController::bonusHeartEvent.Raise(hearts); });
            break;
        }
        default: break;
    }
}

void PopupDailyReward::TakeGift(int ratio) {
    // Paying comes first, while m_count still names the day on offer. The new time then makes
    // HasReward false, so the InitRewards below does not step the count and shows the countdown
    // instead.
    ClaimReward(ratio);
    m_time = engine::Clock::Current().UtcNow();
    SaveRewards();
    InitRewards();
}

void PopupDailyReward::ClaimOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    // A second tap stops here, because the first one stamped today's date.
    if (!HasReward()) return;
    TakeGift(1);
}

void PopupDailyReward::ClaimX2Onclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    if (!HasReward()) return;
    // Nothing is paid here: the doubled gift waits for claimX2DailyRewardEvent, which OnClaimX2
    // answers.
    if (AdsManager::Instance)
        AdsManager::Instance->ShowVideoReward(GameConstant::ADS_DAILY_REWARD_X2, {}, TrackingManager::WatchAdsX2DailyGift);
}

// A payout that arrives after the day was taken another way (a late video) gives nothing.
void PopupDailyReward::OnClaimX2() {
    if (!HasReward()) return;
    TakeGift(2);
}

void PopupDailyReward::WatchAdsNextDayOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    // Skipping makes sense only while the countdown runs; with a gift on offer there is no wait to
    // cut short.
    if (HasReward()) return;
    if (InDevelopment()) {
        OnSkipDay();
        return;
    }
    if (AdsManager::Instance)
        AdsManager::Instance->ShowVideoReward(GameConstant::ADS_SKIP_DAILY_GIFT, {}, TrackingManager::WatchAdsSkipDailyGift);
}

void PopupDailyReward::OnSkipDay() {
    // The last taking moves to yesterday's last second: a day of 23 or 25 hours, or a zone moved
    // west, cannot leave it on today the way "now minus 24 h" would.
    const engine::Clock& clock = engine::Clock::Current();
    m_time = static_cast<double>(DailyCalendar::YesterdayInstant(clock.UtcNowSeconds(), clock));
    // After day 7 the cycle starts over here; on other days the count is kept and InitRewards, now
    // finding a gift due, steps it. With day 3 taken (index 2), the skip offers index 3, the 5000
    // coins of day 4.
    if (m_count >= DAY_7) RestartCycle();
    SaveRewards();
    InitRewards();
}

void PopupDailyReward::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    MainController::ClosePopup(PopupType::DailyReward);
    if (RewardFlyIn* flyIn = m_flyIn.Get()) flyIn->Stop();
}

void PopupDailyReward::Update() {
    engine::Object* timer = m_timer.Get();
    // InitRewards shows the timer only when no gift is due, so the midnight check runs during the
    // countdown alone. Once midnight has passed, InitRewards hides the timer and the reload is not
    // repeated every frame.
    if (!timer || !timer->IsActiveSelf()) return;
    const engine::Clock& clock = engine::Clock::Current();
    // Midnight passed while the popup stayed open: the next gift is on offer now.
    if (HasReward()) {
        LoadRewards();
        InitRewards();
        return;
    }
    engine::Object* child = timer->ChildCount() > 0 ? timer->GetChild(0) : nullptr;
    if (engine::Label* label = child ? child->GetComponent<engine::Label>() : nullptr)
        label->SetText(DailyCalendar::CountdownToDayEnd(clock.UtcNowSeconds(), clock));
}

int PopupDailyReward::GetRandomCoinSkin() const {
    // An empty pick becomes 0, which SetAvatar and GrantSkin both take as no skin. The list
    // newSkins is filled only while the popup is shown, so a draw belongs between OnEnable and
    // OnDisable.
    return RandomSkin::Pick(SkinsOf(StoreConfig::Parse(MainModel::storeConfig).coin_skins), MainModel::unlockSkins, newSkins).value_or(0);
}
int PopupDailyReward::GetRandomRescueSkin() const {
    return RandomSkin::Pick(SkinsOf(StoreConfig::Parse(MainModel::storeConfig).rescue_skins), MainModel::unlockSkins, newSkins).value_or(0);
}
int PopupDailyReward::GetRandomPremiumSkin() const {
    return RandomSkin::Pick(SkinsOf(StoreConfig::Parse(MainModel::storeConfig).premium_skins), MainModel::unlockSkins, newSkins).value_or(0);
}

}  // namespace velspan
