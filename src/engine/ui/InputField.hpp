#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "engine/scene/Event.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Label.hpp"

namespace engine {

// A one-line text entry. Pressing it focuses it (it becomes the selected element and SDL text
// input starts, which raises the on-screen keyboard on a phone); typed text arrives through
// UiSystem::HandleEvent (SDL_TEXTINPUT, Backspace, Return). Return, or a press elsewhere, ends the
// edit and raises onEndEdit(text). m_textComponent shows the text; m_placeholder is shown while
// the text is empty. m_characterLimit counts characters (not bytes); 0 means none.
class InputField : public Selectable {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(Selectable::Fields(),
                              std::tuple{Field{"m_text", &InputField::m_text},
                                         Field{"m_characterLimit", &InputField::m_characterLimit},
                                         Field{"m_textComponent", &InputField::m_textComponent},
                                         Field{"m_placeholder", &InputField::m_placeholder}});
    }

    const std::string& GetText() const { return m_text; }
    // Cut to the character limit; raises onValueChanged when the text changes.
    void SetText(std::string text);
    int GetCharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    bool IsFocused() const { return m_focused; }
    // Focus from code, and its end (which raises onEndEdit).
    void ActivateInputField();
    void DeactivateInputField();

    // Keyboard input while focused; control characters are dropped.
    void InsertText(std::string_view utf8);
    void Backspace();

    void OnEnable() override;
    void OnDisable() override;  // ends an edit in progress
    void OnUiSelect() override;
    void OnUiDeselect() override;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    std::string m_text;
    int m_characterLimit = 0;
    Handle<Label> m_textComponent;
    Handle<Graphic> m_placeholder;

private:
    void Show();

    bool m_focused = false;
};

}  // namespace engine
