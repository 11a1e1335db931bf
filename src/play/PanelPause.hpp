#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"

namespace velspan {

// The pause panel: while it is shown the game stands still (time scale 0) and the banner shows.
// Hiding it, in whatever way (resume, restart, home, a scene unload), lets the game run again.
// Each toggle's child image "Background" shows the off state (alpha 1 off, 0 on).
class PanelPause : public engine::Component {
public:
    engine::Handle<engine::Toggle> m_music, m_sound, m_vibration;
    engine::Handle<engine::Button> m_buttonResume, m_buttonRestart, m_buttonHome, m_buttonSkipLevel;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{Field{"m_music", &PanelPause::m_music}, Field{"m_sound", &PanelPause::m_sound},
                          Field{"m_vibration", &PanelPause::m_vibration},
                          Field{"m_buttonResume", &PanelPause::m_buttonResume},
                          Field{"m_buttonRestart", &PanelPause::m_buttonRestart},
                          Field{"m_buttonHome", &PanelPause::m_buttonHome},
                          Field{"m_buttonSkipLevel", &PanelPause::m_buttonSkipLevel}};
    }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RestartOnclick();
    void HomeOnclick();
    void CloseOnclick();
    void SkipLevelOnclick();
    void MusicOnclick(bool on);
    void SoundOnclick(bool on);
    void VibrationOnclick(bool on);

    static void ShowOffState(engine::Toggle* toggle);

private:
    bool m_left = false;  // restart or home asked for: the scene is going
};

}  // namespace velspan
