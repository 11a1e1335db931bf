#pragma once
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"

namespace velspan {

// The level jump of development runs: a level number typed in becomes the next level to play and
// the menu reloads.
class PopupCheat : public engine::Component {
public:
    static constexpr int MAX_LEVEL = 9999;

    static constexpr auto Fields() {
        using P = PopupCheat;
        return std::tuple{engine::Field{"m_input", &P::m_input}, engine::Field{"m_buttonOk", &P::m_buttonOk},
                          engine::Field{"m_buttonClose", &P::m_buttonClose}};
    }

    /// A level number: an int with an optional sign and white space around it, from 0 to MAX_LEVEL.
    /// Negative numbers would make the next level index negative, which no level list can hold.
    static std::optional<int> ParseLevel(std::string_view text);

    void OkOnclick();
    void CloseOnlick();
    void Awake() override;

    engine::Handle<engine::InputField> m_input;
    engine::Handle<engine::Button> m_buttonOk;
    engine::Handle<engine::Button> m_buttonClose;
};

}  // namespace velspan
