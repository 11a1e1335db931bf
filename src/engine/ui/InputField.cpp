/*
 * Edits a UTF-8 string while the field is focused and mirrors it to a label and a placeholder.
 * InsertText and Backspace build a new string and hand it to SetText, which applies the limit,
 * refreshes the display and raises onValueChanged. Focus begins in OnUiSelect and ends in
 * OnUiDeselect, which also switch SDL text input on and off.
 */
#include "engine/ui/InputField.hpp"

#include <SDL.h>

#include "engine/scene/Object.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

namespace {
// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting the other bytes
// counts characters.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t CountCharacters(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += !IsContinuation(c);
    return n;
}

// The first `limit` characters of s.
std::string_view FirstCharacters(std::string_view s, size_t limit) {
    // Cuts in front of the first byte of character limit + 1, so no character is split: "aéb" with
    // limit 2 stops at b and returns the first 3 bytes.
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        if (seen++ == limit) return s.substr(0, i);
    }
    return s;
}

void KeyboardText(bool on) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // headless: no keyboard to raise
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}
}  // namespace

void InputField::SetText(std::string text) {
    if (m_characterLimit > 0 && CountCharacters(text) > static_cast<size_t>(m_characterLimit))
        text = std::string(FirstCharacters(text, static_cast<size_t>(m_characterLimit)));
    // Equal text raises no event, but the label and placeholder are still brought up to date.
    if (text == m_text) return Show();
    m_text = std::move(text);
    Show();
    onValueChanged.Raise(m_text);
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    // Runs the present text through the new limit; a cut raises onValueChanged.
    SetText(m_text);
}

void InputField::InsertText(std::string_view utf8) {
    if (!m_focused || !m_interactable) return;
    std::string added;
    // Bytes from 0x80 up pass, which keeps multi-byte characters whole; line breaks and tabs are
    // dropped.
    for (unsigned char c : utf8)
        if (c >= 0x20 && c != 0x7F) added.push_back(static_cast<char>(c));
    if (added.empty()) return;
    SetText(m_text + added);
}

void InputField::Backspace() {
    if (!m_focused || !m_interactable || m_text.empty()) return;
    // Steps back over continuation bytes to the character's first byte, so é goes as one.
    size_t end = m_text.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(m_text[end]))) --end;
    SetText(m_text.substr(0, end));
}

void InputField::ActivateInputField() {
    if (UiSystem* ui = UiSystem::Current()) ui->SetSelected(&GetObject());
    else OnUiSelect();
}

void InputField::DeactivateInputField() {
    UiSystem* ui = UiSystem::Current();
    if (ui && ui->GetSelected() == &GetObject()) ui->SetSelected(nullptr);
    else if (m_focused) OnUiDeselect();
}

void InputField::Show() {
    if (Label* label = m_textComponent.Get()) label->SetText(m_text);
    if (Graphic* placeholder = m_placeholder.Get()) placeholder->SetEnabled(m_text.empty());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnUiSelect() {
    Selectable::OnUiSelect();
    if (m_focused || !m_interactable) return;
    m_focused = true;
    KeyboardText(true);
}

void InputField::OnUiDeselect() {
    Selectable::OnUiDeselect();
    if (!m_focused) return;
    // Cleared before the event, so a handler that ends the edit again doesn't raise onEndEdit
    // twice.
    m_focused = false;
    KeyboardText(false);
    onEndEdit.Raise(m_text);
}

}  // namespace engine
