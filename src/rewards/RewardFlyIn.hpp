#pragma once
#include <functional>
#include <memory>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Label.hpp"

namespace velspan {

// Which screen holds the fly-in; the screens differ in how a second rain, the rain's sound, the
// counter and the hearts behave.
enum class FlyInHost : int {
    MainMenu = 0,
    Store = 1,
    DailyGift = 2,
    LuckyWheel = 3,
};

// Shows a wallet gain: a rain of ten coin icons flying to the coin counter under a "+N" label, one
// heart icon per heart flying to the heart counter (each landing counts the label up by one), and
// the coin counter counting to a new total. The amounts are already in the wallet; this only
// animates them. The host wires its events to OnBonusCoin, OnBonusHeart and OnUpdateCoin.
// Sequences are the component's own, so a hidden host runs none; hiding it also ends the rain's
// looping sound.
class RewardFlyIn : public engine::Component {
public:
    static constexpr int RAIN_ICONS = 10;
    static constexpr float RAIN_DELAY = 0.5f;    // s before the first icon
    static constexpr float RAIN_STEP = 0.1f;     // s between icons, and each icon's flight
    static constexpr float HEART_DELAY = 0.5f;
    static constexpr float HEART_STEP = 0.2f;
    static constexpr float COUNTER_TIME = 1.0f;  // s of the counting coin counter

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_host", &RewardFlyIn::m_host},
                          engine::Field{"m_bonusCoin", &RewardFlyIn::m_bonusCoin},
                          engine::Field{"m_bonusHeart", &RewardFlyIn::m_bonusHeart},
                          engine::Field{"m_coinCompleteFinishPos", &RewardFlyIn::m_coinCompleteFinishPos},
                          engine::Field{"m_heartCompleteFinishPos", &RewardFlyIn::m_heartCompleteFinishPos},
                          engine::Field{"m_textCoin", &RewardFlyIn::m_textCoin},
                          engine::Field{"m_textHeart", &RewardFlyIn::m_textHeart}};
    }

    void OnBonusCoin(int amount);
    void OnBonusHeart(int heart);
    void OnUpdateCoin(int coin);
    // Ends the running rain (with its sound) and heart sequence and hides their panels.
    void Stop();
    // The daily gift's and the wheel's start: counter, heart label and the announced total from the wallet.
    void InitFromWallet();

    void OnDisable() override;
    void OnDestroy() override;

    FlyInHost m_host = FlyInHost::MainMenu;
    engine::Handle<engine::Object> m_bonusCoin;   // children "icon" and "text-coin-value"
    engine::Handle<engine::Object> m_bonusHeart;  // children "icon" and "text-heart-value"; none in the store
    engine::Handle<engine::Object> m_coinCompleteFinishPos;
    engine::Handle<engine::Object> m_heartCompleteFinishPos;  // the main menu's m_heart
    engine::Handle<engine::Label> m_textCoin;
    engine::Handle<engine::Label> m_textHeart;

    int m_currentCoins = 0;  // the value the counter shows
    int m_lastTotalCoin = 0; // daily gift and wheel: the total a rain last announced
    engine::TweenHandle m_coinTween;
    engine::SequenceHandle m_bonusCoinRoutine;
    engine::SequenceHandle m_bonusHeartRoutine;

private:
    struct Rain {
        engine::Handle<engine::Object> sound;  // "rain-coin"
        int icons = 0;
    };

    bool RestartsRuns() const { return m_host != FlyInHost::MainMenu; }
    engine::Sequence BonusCoin(std::shared_ptr<Rain> rain);
    engine::Sequence BonusHeart(int heart);
    void ShowHeartPanel(int heart);
    void StopRain();
    static void SetChildText(engine::Object* panel, const char* child, const std::string& text);
    static void Fly(engine::Object& icon, engine::Object* target, float seconds, bool activate,
                    std::function<void()> onLand);

    std::shared_ptr<Rain> m_rain;  // the running rain this host can stop (all but the main menu)
};

}  // namespace velspan
