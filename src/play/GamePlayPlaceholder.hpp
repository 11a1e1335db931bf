#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace velspan {

// The gameplay scene until level play arrives: shows which level would be played and a way back
// to the main menu.
class GamePlayPlaceholder : public engine::Component {
public:
    engine::Handle<engine::Button> m_backButton;
    engine::Handle<engine::Label> m_info;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_backButton", &GamePlayPlaceholder::m_backButton},
                          engine::Field{"m_info", &GamePlayPlaceholder::m_info}};
    }

    void Start() override;
    void BackOnclick();

private:
    bool m_left = false;
};

}  // namespace velspan
