#pragma once
#include <string>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "play/EaseField.hpp"
#include "play/GamePlayScene.hpp"

namespace velspan {


// The in-level chest's popup: a coin multiplier for the rest of the level, taken for free or by
// rewarded video. The chest has stopped the game before it opens, so everything here runs in
// real time; closing lets the game run again. A value below 0 spins the multiplier from 2 to 6
// until it is taken. Its second child is the reward icon that flies to the HUD.
class ChestIngamePopup : public engine::Component {
public:
    engine::Handle<engine::Label> m_valueText;
    engine::Handle<engine::Object> m_buttonClose;
    engine::Handle<GamePlayScene> m_gamePlayScene;
    engine::Ease ease = engine::Ease::OutQuad;
    engine::Handle<engine::Object> m_adsIcon;
    engine::Handle<engine::RectTransform> m_getText;
    engine::Handle<engine::Button> m_buttonGet;
    int m_value = 2;  // 2, 3 or 5 from the chest; -1 spins
    std::string m_type;
    bool randomValue = false;
    bool isFree = false;

    static constexpr auto Fields() {
        using engine::Field;
        using C = ChestIngamePopup;
        return std::tuple{Field{"m_valueText", &C::m_valueText}, Field{"m_buttonClose", &C::m_buttonClose},
                          Field{"m_gamePlayScene", &C::m_gamePlayScene}, Field{"ease", &C::ease},
                          Field{"m_adsIcon", &C::m_adsIcon}, Field{"m_getText", &C::m_getText},
                          Field{"m_buttonGet", &C::m_buttonGet}};
    }

    void Awake() override;
    void OnEnable() override;
    void OnGetButtonClick();
    void OnCloseButtonClick();

    static constexpr float POP_TIME = 0.5f;    // real s of the scale in and out
    static constexpr float SPIN_STEP = 0.2f;   // real s per shown multiplier

private:
    void CloseOnclick();  // the close button: its click, then the close
    engine::Sequence Spin();
    void TakeReward();

    engine::Handle<engine::Object> m_rewardIcon;  // kept: it leaves the popup when it flies
    bool m_acted = false;                        // one take or close per showing
};

}  // namespace velspan
