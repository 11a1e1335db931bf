/*
 * Animates gains that the wallet already holds, as coroutine sequences plus one counter tween. A
 * coin gain shows its panel, then BonusCoin waits, starts the rain sound and sends the icons
 * through Fly; outside the main menu, BonusHeart first waits for that rain to end. On the daily
 * gift and wheel hosts OnUpdateCoin is the entry point and starts the rain itself when the total
 * has grown. The sound handle sits in a Rain shared by the sequence and the component, so StopRain
 * can end a sound that the sequence started. Those two hosts need InitFromWallet first, because
 * gains are measured from m_lastTotalCoin.
 */
#include "rewards/RewardFlyIn.hpp"

#include <string>

#include "core/GameConstant.hpp"
#include "core/GameUtils.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"

namespace velspan {

namespace {
// Clears the handle even when the object is already gone, so a second call on the same handle does
// nothing.
void DestroyObject(engine::Handle<engine::Object>& object) {
    if (engine::Object* o = object.Get())
        if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(o);
    object = nullptr;
}
void Show(const engine::Handle<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void RewardFlyIn::SetChildText(engine::Object* panel, const char* child, const std::string& text) {
    engine::Object* o = panel ? panel->FindChild(child) : nullptr;
    if (engine::Label* label = o ? o->GetComponent<engine::Label>() : nullptr) label->SetText(text);
}

// A copy of the icon beside it, flown to the target's world position; on landing it runs onLand
// (also after the sequence that sent it has stopped) and is destroyed.
void RewardFlyIn::Fly(engine::Object& icon, engine::Object* target, float seconds, bool activate,
                      std::function<void()> onLand) {
    engine::Runtime* runtime = engine::Runtime::Current();
    // Without a target nothing flies and onLand is not run, so a missing heart target also leaves
    // the heart label uncounted.
    if (!runtime || !target) return;
    engine::Object* clone = runtime->Instantiate(icon, icon.GetParent());
    if (activate) clone->SetActive(true);
    clone->GetTransform().SetPosition(icon.GetTransform().GetPosition());
    // The callback keeps a handle, not the raw pointer: a copy destroyed before landing then reads
    // as null.
    engine::Handle<engine::Object> flying = clone;
    engine::Tweens::Move(*clone, target->GetTransform().GetPosition(), seconds)
        .OnComplete([flying, onLand = std::move(onLand)] {
            if (onLand) onLand();
            if (engine::Object* o = flying.Get())
                if (engine::Runtime* r = engine::Runtime::Current()) r->Destroy(o);
        });
}

void RewardFlyIn::OnBonusCoin(int amount) {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false, false);
    Show(m_bonusCoin, true);
    const bool fromTotal = m_host == FlyInHost::DailyGift || m_host == FlyInHost::LuckyWheel;
    // The daily gift and the wheel are told the new total and show what it gained.
    const int gain = fromTotal ? amount - m_lastTotalCoin : amount;
    SetChildText(m_bonusCoin.Get(), "text-coin-value", "+" + std::to_string(gain));
    // Must come before m_rain is replaced below, since StopRain finds the old sound through it.
    if (RestartsRuns()) StopRain();
    auto rain = std::make_shared<Rain>();
    if (RestartsRuns()) m_rain = rain;
    m_bonusCoinRoutine = StartSequence(BonusCoin(rain));
    // Updated only after the gain was computed; the next gain is measured from this total.
    if (fromTotal) m_lastTotalCoin = MainModel::totalCoin;
}

// Takes its own share of the Rain, so the record outlives a reset of m_rain while the sequence is
// still running. With ten icons the run lasts 0.5 + 9 * 0.1 + 0.1 = 1.5 s.
engine::Sequence RewardFlyIn::BonusCoin(std::shared_ptr<Rain> rain) {
    co_await engine::WaitSeconds{RAIN_DELAY};
    const bool looping = m_host == FlyInHost::MainMenu || m_host == FlyInHost::Store;
    rain->sound = SoundManager::PlaySound(GameConstant::AUDIO_RAIN_COIN, looping, false);
    engine::Object* icon = m_bonusCoin ? m_bonusCoin->FindChild("icon") : nullptr;
    // On this host OnUpdateCoin only moves the counter; its branch that starts a rain is for the
    // daily gift and the wheel, so the two do not call each other in a circle.
    if (m_host == FlyInHost::MainMenu) OnUpdateCoin(MainModel::totalCoin);
    if (m_host == FlyInHost::Store)
        if (engine::Label* text = m_textCoin.Get()) text->SetText(GameUtils::CoinToString(MainModel::totalCoin));
    for (int i = 0; i < RAIN_ICONS; ++i) {
        if (i > 0) co_await engine::WaitSeconds{RAIN_STEP};
        if (icon) Fly(*icon, m_coinCompleteFinishPos.Get(), RAIN_STEP, true, {});
        ++rain->icons;
    }
    // One more step lets the last icon land before its panel is hidden.
    co_await engine::WaitSeconds{RAIN_STEP};
    Show(m_bonusCoin, false);
    DestroyObject(rain->sound);
}

void RewardFlyIn::ShowHeartPanel(int heart) {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false, false);
    Show(m_bonusHeart, true);
    SetChildText(m_bonusHeart.Get(), "text-heart-value", "+" + std::to_string(heart));
}

// The main menu shows the panel at once and lets heart runs overlap. The other hosts restart a
// single run, and BonusHeart shows the panel itself once the coins are done.
void RewardFlyIn::OnBonusHeart(int heart) {
    if (m_host == FlyInHost::MainMenu) {
        ShowHeartPanel(heart);
        StartSequence(BonusHeart(heart));
        return;
    }
    m_bonusHeartRoutine.Stop();
    m_bonusHeartRoutine = StartSequence(BonusHeart(heart));
}

engine::Sequence RewardFlyIn::BonusHeart(int heart) {
    if (m_host != FlyInHost::MainMenu) {
        // Hearts follow the coins of the same gift.
        engine::SequenceHandle rain = m_bonusCoinRoutine;
        co_await rain;
        ShowHeartPanel(heart);
    }
    // The wallet already includes the gift, so the count starts below it: a total of 7 after a
    // gift of 3 gives 4, and the landings write 5, 6 and 7.
    const int startHeart = MainModel::totalHeart - heart;
    co_await engine::WaitSeconds{HEART_DELAY};
    engine::Object* icon = m_bonusHeart ? m_bonusHeart->FindChild("icon") : nullptr;
    for (int i = 0; i < heart; ++i) {
        if (icon) {
            engine::Handle<engine::Label> label = m_textHeart;
            const std::string value = std::to_string(startHeart + i + 1);
            // The callback captures the label handle and the finished text, not this, because an
            // icon may land after the sequence or the component is gone.
            Fly(*icon, m_heartCompleteFinishPos.Get(), HEART_STEP, false, [label, value] {
                if (engine::Label* l = label.Get()) l->SetText(value);
            });
            SoundManager::PlaySound(GameConstant::AUDIO_BONUS_HEART, false, false);
        }
        // Waited even without an icon, so the panel stays up for the same time.
        co_await engine::WaitSeconds{HEART_STEP};
    }
    Show(m_bonusHeart, false);
}

// Counts the label to the new total. The old tween is killed first, otherwise two tweens would
// write m_currentCoins in turn.
void RewardFlyIn::OnUpdateCoin(int coin) {
    m_coinTween.Kill();
    engine::Label* text = m_textCoin.Get();
    if (coin == m_currentCoins) {
        if (text) text->SetText(GameUtils::CoinToString(coin));
        return;
    }
    // Only a rise above the last announced total rains; spending just moves the counter.
    // OnBonusCoin then stores the wallet total, so repeating the same total starts no second rain.
    if ((m_host == FlyInHost::DailyGift || m_host == FlyInHost::LuckyWheel) && coin > m_lastTotalCoin) OnBonusCoin(coin);
    engine::Handle<engine::Label> label = m_textCoin;
    // The tween starts from m_currentCoins, the value on display, so a counter interrupted halfway
    // goes on from there without a jump.
    m_coinTween = engine::Tweens::To<int>(
        Life(), [this] { return m_currentCoins; },
        [this, label](int value) {
            m_currentCoins = value;
            if (engine::Label* l = label.Get()) l->SetText(GameUtils::CoinToString(value));
        },
        coin, COUNTER_TIME);
}

void RewardFlyIn::InitFromWallet() {
    // Set before OnUpdateCoin so that it takes its equal-value branch: the label is written at
    // once, with no counting and no rain for coins the player already had.
    m_currentCoins = MainModel::totalCoin;
    OnUpdateCoin(MainModel::totalCoin);
    if (engine::Label* heart = m_textHeart.Get()) heart->SetText(std::to_string(MainModel::totalHeart));
    m_lastTotalCoin = MainModel::totalCoin;
}

void RewardFlyIn::StopRain() {
    m_bonusCoinRoutine.Stop();
    if (m_rain) DestroyObject(m_rain->sound);
    m_rain.reset();
}

void RewardFlyIn::Stop() {
    // Tested before StopRain, which clears both things this condition reads.
    if (m_rain || m_bonusCoinRoutine.IsRunning()) Show(m_bonusCoin, false);
    StopRain();
    if (m_bonusHeartRoutine.IsRunning()) Show(m_bonusHeart, false);
    m_bonusHeartRoutine.Stop();
}

// Hidden with its host: the sequences end by themselves; the looping sound and the panels of a
// run cut short are ended here, so the next showing starts clean.
void RewardFlyIn::OnDisable() {
    if (m_rain) DestroyObject(m_rain->sound);
    m_rain.reset();
    m_coinTween.Kill();
    Show(m_bonusCoin, false);
    Show(m_bonusHeart, false);
}

void RewardFlyIn::OnDestroy() {
    if (m_rain) DestroyObject(m_rain->sound);
    m_rain.reset();
}

}  // namespace velspan
