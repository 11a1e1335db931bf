// The level-result half of the main menu: the won and lost panels, the coin shower, the offer to
// double the reward and the post-level popups.
#include <algorithm>

#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/random/Random.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "menu/MainScene.hpp"
#include "rewards/RewardFlyIn.hpp"
#include "services/AdsManager.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

// Finds a part of the complete panel by a slash-separated path. The result is null when the panel
// or the part is absent, so callers test it.
engine::Object* MainScene::CompleteChild(const char* path) const {
    engine::Object* panel = m_objComplete.Get();
    return panel ? panel->Find(path) : nullptr;
}

void MainScene::ShowCompleteChild(const char* path, bool shown) {
    if (engine::Object* child = CompleteChild(path)) child->SetActive(shown);
}

// The spin counter goes up before StartSchedule because ScheduledRows compares it with the lucky
// spin's interval, so the level just won counts: with an interval of 3 and a stored 2, this win
// makes 3 and meets it.
void MainScene::ShowLevelComplete(const LevelResult& result) {
    SoundManager::PlaySound(GameConstant::AUDIO_VICTORY, false, false);
    // Saved at once: a quit before the next save would otherwise lose this level from the count.
    MainModel::levelCompletedFromLastLuckySpin += 1;
    MainModel::SaveAllInfo();
    StartSchedule(result);
    if (engine::Object* effect = m_effectWin.Get()) effect->SetActive(true);
    // Levels above the threshold double the reward for a video, the others for free. With a
    // threshold of 3, level 4 shows the ads button and level 3 the free one.
    if (MainModel::levelShowX2Reward < static_cast<int64_t>(result.mapLevel)) {
        ShowCompleteChild("button-x2-reward-ads", true);
        ShowCompleteChild("button-x2-reward", false);
        m_noThanks = StartSequence(ScheduleShowNoThanks());
    } else {
        ShowCompleteChild("button-x2-reward-ads", false);
        ShowCompleteChild("button-x2-reward", true);
        ShowCompleteChild("button-x2-reward/hand", result.mapLevel < 2);
        // The hand and the delayed refusal text exclude each other: level 1 gets the hand and no
        // text, level 2 the text and no hand.
        if (result.mapLevel > 1) m_noThanks = StartSequence(ScheduleShowNoThanks());
    }
    StartSequence(SchedulePlaySoundBG(4.0f));
    // The label shows five times the coin count, so 20 reads "100". The badge in
    // CreateCompleteCoin uses the same factor, and the two must stay equal.
    if (engine::Object* value = CompleteChild("level-reward/text-level-value"))
        if (auto* label = value->GetComponent<engine::Label>()) label->SetText(std::to_string(result.coin * 5));
    StartSequence(CreateCompleteCoin(result.coin));
}

// Picks the popups that follow this result. The tests are independent, so one win can add several
// rows, and the order of the tests is the order of the requests.
std::vector<PostLevelRow> MainScene::ScheduledRows(const LevelResult& result) {
    std::vector<PostLevelRow> rows;
    // An owned skin is not offered again: taking it a second time would list it twice.
    const int rescue = MainModel::GetUnlockRescueSkin();
    const auto& owned = MainModel::unlockSkins;
    if (rescue >= 0 && std::find(owned.begin(), owned.end(), rescue) == owned.end())
        rows.push_back(PostLevelRow::UnlockSkin);
    if (MainModel::keyQuantity > 2) rows.push_back(PostLevelRow::Treasure);
    if (result.mapLevel > 3 && MainModel::justOpenApp) rows.push_back(PostLevelRow::DailyReward);
    // The result's level is one ahead of the level just finished: 6 means 5 completed. Rate-us
    // needs an exact match with its setting, while the lucky spin accepts its setting or anything
    // later.
    const int64_t completed = static_cast<int64_t>(result.mapLevel) - 1;
    if (completed == MainModel::levelShowPopupRateUs) rows.push_back(PostLevelRow::RateUs);
    if (completed >= MainModel::levelShowLuckySpin &&
        static_cast<int64_t>(MainModel::levelCompletedFromLastLuckySpin) >= MainModel::durationShowLuckySpin)
        rows.push_back(PostLevelRow::LuckySpin);
    // The shop list holds level numbers as text, so the number is converted first and must match a
    // whole entry.
    const std::string real = std::to_string(result.realMapLevel);
    const auto& shop = MainModel::levelsSpecialShop;
    if (std::find(shop.begin(), shop.end(), real) != shop.end()) rows.push_back(PostLevelRow::Shop);
    return rows;
}

// One timed sequence per row, started in row order: equal deadlines fire in start order, so the
// requests reach the popup queue in that order.
void MainScene::StartSchedule(const LevelResult& result) {
    for (PostLevelRow row : ScheduledRows(result)) StartSequence(ScheduleRow(row));
}

// The rows were chosen when the result appeared. After the delay only the daily reward tests its
// condition again.
engine::Sequence MainScene::ScheduleRow(PostLevelRow row) {
    co_await engine::WaitSeconds{SCHEDULE_DELAY};
    switch (row) {
        case PostLevelRow::UnlockSkin: MainController::OpenPopup(PopupType::UnlockSkin); break;
        case PostLevelRow::Treasure: MainController::OpenPopup(PopupType::Treasure); break;
        case PostLevelRow::DailyReward:
            // The first-visit rule may have offered the gift already.
            if (MainModel::justOpenApp) {
                // Cleared before the call, so a later look at the flag does not offer the gift
                // again.
                MainModel::justOpenApp = false;
                MainController::CheckAndShowDailyReward();
            }
            break;
        case PostLevelRow::RateUs: MainController::OpenPopup(PopupType::RateUs); break;
        case PostLevelRow::LuckySpin:
            MainController::OpenPopup(PopupType::LuckySpin);
            // The count restarts when the spin is requested, not when it is scheduled, so leaving
            // the menu during the delay does not use up the spin. Saving keeps the zero across a
            // restart.
            MainModel::levelCompletedFromLastLuckySpin = 0;
            MainModel::SaveAllInfo();
            break;
        case PostLevelRow::Shop: MainController::OpenPopup(PopupType::Shop); break;
    }
}

engine::Sequence MainScene::ScheduleShowNoThanks() {
    // The setting is in milliseconds: 2500 waits 2.5 seconds.
    co_await engine::WaitSeconds{static_cast<float>(MainModel::timeDelayNothanks) / 1000.0f};
    ShowCompleteChild("text-nothanks", true);
}

// The home music and the try-skin panel start together once the wait is over, 4 seconds after the
// result appears.
engine::Sequence MainScene::SchedulePlaySoundBG(float time) {
    co_await engine::WaitSeconds{time};
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_HOME, true, true);
    if (engine::Object* trySkin = m_trySkinUi.Get()) trySkin->SetActive(true);
}

void MainScene::X2LevelRewardOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    // With activeAdsLevel0 off and the map level at 1, the reward doubles at once without a video.
    // Otherwise the doubling is asked for through the ad service.
    if (!MainModel::activeAdsLevel0 && MainModel::GetMapLevel() == 1) MainController::X2LevelReward();
    else if (AdsManager::Instance) AdsManager::Instance->ShowVideoReward(GameConstant::ADS_X2_LEVEL_REWARD);
    TrackingManager::WatchAdsX2Reward();
}

void MainScene::X2FreeLevelRewardOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    MainController::X2LevelReward();
}

// The offer ends: the delayed "no thanks" must not come back next to Play.
void MainScene::OnResetUi() {
    StopSequence(m_noThanks);
    ShowCompleteChild("text-nothanks", false);
    ShowCompleteChild("button-x2-reward", false);
    ShowCompleteChild("button-x2-reward-ads", false);
    if (engine::Object* play = m_buttonPlay.Get()) play->SetActive(true);
}

// Takes a handle because the object may be destroyed during the wait; Get then gives null and
// nothing is hidden.
engine::Sequence MainScene::HideSoon(engine::Handle<engine::Object> object, float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (engine::Object* o = object.Get()) o->SetActive(false);
}

// Spawns coins one by one and scatters them over the holder. The last landing stops the rain sound
// and starts CoinMoveFinish, which collects them; this sequence itself only goes on to hide the
// badge. A count of zero or less, or a missing template, ends it before any sound or badge.
engine::Sequence MainScene::CreateCompleteCoin(int count) {
    engine::Object* holder = m_coinCompleteHolder.Get();
    engine::Object* coinTemplate = holder ? holder->FindChild("coin") : nullptr;
    if (count <= 0 || !coinTemplate) co_return;
    engine::Runtime* runtime = engine::Runtime::Current();
    m_rainSound = SoundManager::PlaySound(GameConstant::AUDIO_RAIN_COIN, true, false);
    m_coins.clear();
    // Only the number of coin objects is capped; the texts use the full count.
    const int n = std::min(count, MAX_SHOWER_COINS);
    // Must be zero before the first coin lands, because the end of the shower is recognised by
    // this counter reaching n.
    m_counter = 0;
    engine::Object* badge = CompleteChild("level-reward-coin");
    if (badge) {
        if (engine::Object* text = badge->FindChild("text-coin-value"))
            if (auto* label = text->GetComponent<engine::Label>()) label->SetText(" +" + std::to_string(count * 5));
        badge->SetActive(true);
    }
    engine::Vector2 area{0, 0};
    if (auto* rect = holder->GetComponent<engine::RectTransform>()) area = rect->GetSize();
    engine::Random& random = engine::Random::Current();
    // The tween callbacks can run after this component is gone, so they hold a handle and test it.
    engine::Handle<MainScene> self = this;
    for (int i = 0; i < n && runtime; ++i) {
        engine::Object* coin = runtime->Instantiate(*coinTemplate, holder);
        m_coins.emplace_back(coin);
        coin->SetActive(true);
        if (engine::Object* from = m_coinCompletePos.Get()) coin->GetTransform().SetPosition(from->GetTransform().GetPosition());
        // The start is a world position, but the target is local to the holder and centred on its
        // origin: an area 400 wide gives x from -200 to 200.
        const engine::Vector3 to{random.Range(-area.x / 2, area.x / 2), random.Range(-area.y / 2, area.y / 2), 0};
        engine::Tweens::LocalMove(*coin, to, 0.1f).OnComplete([self, n] {
            MainScene* s = self.Get();
            // Each landing adds one and only the one that reaches n goes on. With 20 coins the
            // first 19 return here.
            if (!s || ++s->m_counter != n) return;
            if (engine::Object* sound = s->m_rainSound.Get()) engine::Runtime::Current()->Destroy(sound);
            s->StartSequence(s->CoinMoveFinish());
        });
        // Half the flight time of 0.1 seconds, so flights overlap. Twenty coins take about one
        // second to spawn.
        co_await engine::WaitSeconds{0.05f};
    }
    co_await engine::WaitSeconds{1.0f};
    if (badge) badge->SetActive(false);
}

engine::Sequence MainScene::CoinMoveFinish() {
    OnUpdateCoin(MainModel::totalCoin);
    engine::Runtime* runtime = engine::Runtime::Current();
    // A copy, because the loop pauses between coins and a new shower started meanwhile would clear
    // m_coins under it.
    const std::vector<engine::Handle<engine::Object>> coins = m_coins;
    for (const auto& handle : coins) {
        engine::Object* coin = handle.Get();
        engine::Object* target = m_coinCompleteFinishPos.Get();
        if (coin && target && runtime) {
            SoundManager::PlaySound(GameConstant::AUDIO_EAT_COIN, false, false);
            engine::Tweens::Move(*coin, target->GetTransform().GetPosition(), 0.1f).OnComplete([handle] {
                if (engine::Object* c = handle.Get()) engine::Runtime::Current()->Destroy(c);
            });
        }
        // The wait applies to skipped coins too, so a coin already destroyed leaves a gap in the
        // rhythm.
        co_await engine::WaitSeconds{0.05f};
    }
}

}  // namespace velspan
