#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace velspan {

// The revive panel, offered after a death with no heart left: a countdown of game seconds, then
// the level fails and the main menu shows the failure. Revive asks for a rewarded video (the ad
// service revives both balls; the panel then closes and adds a heart); give up fails at once.
class PanelRivive : public engine::Component {
public:
    engine::Handle<engine::Label> m_textTime;
    engine::Handle<engine::Button> m_buttonRivive, m_buttonClose;
    int m_remainTime = 0;  // the seconds shown, where a stopped countdown resumes

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{Field{"m_textTime", &PanelRivive::m_textTime},
                          Field{"m_buttonRivive", &PanelRivive::m_buttonRivive},
                          Field{"m_buttonClose", &PanelRivive::m_buttonClose}};
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetTime(int time);
    // Counts down from time; a countdown already running is replaced, so two never run at once.
    void CountDown(int time);
    void RiviveOnclick();
    void CloseOnclick();

    bool IsCounting() const { return m_countDown.IsRunning(); }
    bool HasGivenUp() const { return m_givenUp; }

    static constexpr float GIVE_UP_DELAY = 0.5f;  // s from the failure to the main menu

private:
    engine::Sequence RunCountDown(int time);
    engine::Sequence GiveUp();
    void Revived();

    engine::SequenceHandle m_countDown;
    bool m_givenUp = false;  // failing: nothing restarts the countdown
};

}  // namespace velspan
