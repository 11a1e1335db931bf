#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace velspan {

// The main menu until the real menu screen arrives: a title, the wallet, a Play button that
// opens the gameplay scene and a free-coins button that asks for a rewarded video.
class MainScenePlaceholder : public engine::Component {
public:
    engine::Handle<engine::Button> m_playButton;
    engine::Handle<engine::Button> m_videoButton;
    engine::Handle<engine::Label> m_info;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_playButton", &MainScenePlaceholder::m_playButton},
                          engine::Field{"m_videoButton", &MainScenePlaceholder::m_videoButton},
                          engine::Field{"m_info", &MainScenePlaceholder::m_info}};
    }

    void Start() override;
    void PlayOnclick();
    void VideoOnclick();
    void OnUpdateCoin(int coin);
    void OnNoVideo();

private:
    void ShowWallet();

    bool m_played = false;  // a button acts once
};

}  // namespace velspan
