#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "rewards/RewardFlyIn.hpp"

namespace velspan {

struct WheelPrize;

// The prize wheel of the main menu: a stored spin (or a video) turns it 60 to 70 segments in 6 s,
// the segment that stops under the pointer pays coins, hearts or a skin, and coins and hearts can
// be doubled by a video. Every finished spin is counted by the spin chests (LuckySpinProcess).
class PopupLuckySpin : public engine::Component {
public:
    static constexpr float RESULT_POP = 0.25f;  // s of the result's scale in

    static constexpr auto Fields() {
        using P = PopupLuckySpin;
        return std::tuple{engine::Field{"m_spin", &P::m_spin},
                          engine::Field{"m_buttonSpin", &P::m_buttonSpin},
                          engine::Field{"m_buttonSpinAds", &P::m_buttonSpinAds},
                          engine::Field{"m_textSpinCount", &P::m_textSpinCount},
                          engine::Field{"m_countdownText", &P::m_countdownText},
                          engine::Field{"m_arrow", &P::m_arrow},
                          engine::Field{"m_rewards", &P::m_rewards},
                          engine::Field{"m_result", &P::m_result},
                          engine::Field{"m_textResult", &P::m_textResult},
                          engine::Field{"m_buttonX2Reward", &P::m_buttonX2Reward},
                          engine::Field{"m_buttonNoThank", &P::m_buttonNoThank},
                          engine::Field{"m_buttonGot", &P::m_buttonGot},
                          engine::Field{"m_buttonBack", &P::m_buttonBack},
                          engine::Field{"m_flyIn", &P::m_flyIn}};
    }

    void SpinOnclick();
    void SpinAdsOnclick();
    void X2RewardOnclick();
    void GotOnclick();
    void CloseOnclick();
    void OnUpdateSpin();
    void OnSpin();
    void Spin();
    void SpinComplete();
    void ShowResult(const std::string& reward);
    /// A premium skin that is not reserved (owned ones stay in), unlocked; 0 with no premium skin.
    int UnlockRandomSkin();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsSpinning() const { return m_spining; }
    const std::string& Reward() const { return m_reward; }
    /// The segment under the pointer as the screen shows it; none when no segment meets it.
    std::optional<int> OverlappedSegment() const;

    engine::Handle<engine::Object> m_spin;  // the wheel; children "1" to "8" turn with it
    engine::Handle<engine::Button> m_buttonSpin;
    engine::Handle<engine::Button> m_buttonSpinAds;
    engine::Handle<engine::Label> m_textSpinCount;
    engine::Handle<engine::Label> m_countdownText;  // written by the main menu
    engine::Handle<engine::RectTransform> m_arrow;  // the pointer's box, fixed
    std::vector<engine::Handle<engine::RectTransform>> m_rewards;  // the segments' boxes, on "1" to "8"
    engine::Handle<engine::Object> m_result;  // child "content" holds the six prize icons
    engine::Handle<engine::Label> m_textResult;
    engine::Handle<engine::Button> m_buttonX2Reward;
    engine::Handle<engine::Button> m_buttonNoThank;
    engine::Handle<engine::Button> m_buttonGot;
    engine::Handle<engine::Button> m_buttonBack;
    engine::Handle<RewardFlyIn> m_flyIn;

    std::string m_reward;  // the segment of the last stop

private:
    void SetButtonsInteractable(bool interactable);
    void HideResult();
    int SegmentIndexOf(const std::string& name) const;

    bool m_spining = false;
    engine::Handle<engine::Object> m_soundSpin;
    engine::TweenHandle m_turn;
    engine::Subscriptions m_shown;
    bool m_resultOpen = false;  // a prize waits for got, no thanks or a paid x2
};

}  // namespace velspan
