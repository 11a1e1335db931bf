/*
 * Turns a typed number into the stored map level and reloads the active scene. OK goes on only
 * when ParseLevel accepts the text; it then saves the level and clears the old result before
 * loading, so the reloaded scene starts from the new state.
 */
#include "menu/PopupCheat.hpp"

#include <cctype>
#include <charconv>

#include "core/MainModel.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scene.hpp"

namespace velspan {

void PopupCheat::Awake() {
    if (engine::Button* ok = m_buttonOk.Get()) Subscribe(ok->onClick, this, &PopupCheat::OkOnclick, ok->Life());
    if (engine::Button* close = m_buttonClose.Get())
        Subscribe(close->onClick, this, &PopupCheat::CloseOnlick, close->Life());
}

std::optional<int> PopupCheat::ParseLevel(std::string_view text) {
    // The cast matters: isspace is undefined for negative char values.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars reads a minus sign but refuses a plus, so a leading plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used: "12a" stops at the letter and is refused, as is a number too
    // large for 32 bits.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < 0 || value > MAX_LEVEL) return std::nullopt;
    return value;
}

void PopupCheat::OkOnclick() {
    engine::InputField* input = m_input.Get();
    auto level = input ? ParseLevel(input->GetText()) : std::nullopt;
    if (!level) return;  // stays open
    engine::Log::Info("level jump: level %d is next", *level);
    // Levels are stored from zero, so typing 5 saves 4.
    MainModel::SaveMapLevel(*level - 1);
    // The reload must not show the last level's result (and its rewards) once more.
    MainModel::levelResult.reset();
    GetObject().SetActive(false);
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->LoadScene(runtime->ActiveScene().GetName());
}

void PopupCheat::CloseOnlick() { GetObject().SetActive(false); }

}  // namespace velspan
