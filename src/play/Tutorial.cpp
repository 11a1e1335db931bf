/*
 * Guides the first levels by showing one button at a time and raising the input actions itself. On
 * level 0 it runs through numbered steps: walk right (0), switch (1), jump (2), a step passed over
 * (3), walk left (4) and done (5). OnPlayerFinish, SwitchOnclick and JumpSequence move it on, and
 * DoStep lays out the screen for the new step. On levels 1 and 2 it stays hidden until a ball is
 * ready at its home, then shows the switch step alone and destroys itself once the player has
 * switched.
 */
#include "play/Tutorial.hpp"

#include <SDL2/SDL_scancode.h>

#include <optional>

#include "ball/InputController.hpp"
#include "core/MainModel.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Color.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "objects/ObjectHome.hpp"
#include "play/GameController.hpp"
#include "play/PlayRules.hpp"

namespace velspan {

const char* const Tutorial::STEP0_TEXT = "Collect <color=\"red\">Red Key</color> to unlock <color=\"red\">Red Door";
const char* const Tutorial::STEP2_TEXT = "Jump to collect <#00FFFF>Blue Key</color> to unlock <#00FFFF>Blue Door";
const char* const Tutorial::STEP4_TEXT = "Go to <#00FFFF>Blue Home</color> to complete";
const char* const Tutorial::SWITCH_TO_RED = "Switch to <#FF0000>Red";
const char* const Tutorial::SWITCH_TO_BLUE = "Switch to <#00FFFF>Blue";

namespace {

// Null both when the handle is empty and when its object carries no button, so callers need a
// single check.
engine::Button* ButtonOf(const engine::Handle<engine::RectTransform>& rect) {
    return rect ? rect->GetObject().GetComponent<engine::Button>() : nullptr;
}

void Show(const engine::Handle<engine::RectTransform>& rect, bool shown) {
    if (engine::RectTransform* r = rect.Get()) r->GetObject().SetActive(shown);
}

bool Development() { return PlayRules::Development(); }

}  // namespace

void Tutorial::Awake() {
    using Pointer = void (Tutorial::*)(const engine::UiPointerEvent&);
    // Left, right and jump need enter and exit events because they act while held; the switch
    // button below needs only a click.
    auto hook = [this](engine::Handle<engine::RectTransform>& rect, Pointer enter, Pointer exit) {
        engine::PointerHandler* pointer = rect ? rect->GetObject().GetComponent<engine::PointerHandler>() : nullptr;
        if (!pointer) return;
        Subscribe(pointer->onPointerEnter, this, enter, pointer->Life());
        Subscribe(pointer->onPointerExit, this, exit, pointer->Life());
    };
    hook(m_buttonLeft, &Tutorial::LeftEnter, &Tutorial::LeftExit);
    hook(m_buttonRight, &Tutorial::RightEnter, &Tutorial::RightExit);
    hook(m_buttonJump, &Tutorial::JumpEnter, &Tutorial::JumpExit);
    if (engine::Button* button = ButtonOf(m_buttonSwitch)) Subscribe(button->onClick, this, &Tutorial::SwitchOnclick, button->Life());
}

void Tutorial::Start() {
    const int level = MainModel::GetMapLevel();
    // From level 3 on there is nothing to teach, so the object goes before it subscribes to
    // anything.
    if (level > 2) {
        if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
        return;
    }
    Subscribe(GameController::levelLoadedEvent, this, &Tutorial::OnLevelLoaded);
    Subscribe(ObjectHome::readyFinishEvent, this, &Tutorial::OnReadySwitch);
    // SwitchPlayer flips this value, so starting from Blue leaves Red as the driven ball and sets
    // the icons and tints to match.
    m_playerType = PlayerType::Blue;
    m_stop = false;
    m_step = 0;
    SwitchPlayer();  // the red ball is driven first
    // The object hides itself only after subscribing, because OnReadySwitch has to reach it later
    // to show the hint.
    if (level > 0) GetObject().SetActive(false);
}

void Tutorial::OnLevelLoaded() {
    // Home area events count only from here on, when the level is loaded. The first layout also
    // waits for this moment.
    Subscribe(ObjectHome::areaEvent, this, &Tutorial::OnPlayerFinish);
    DoStep(m_step);
}

void Tutorial::SetMask(float alpha) {
    if (engine::Image* mask = m_mask.Get()) mask->SetAlpha(alpha);
}

void Tutorial::ShowHand(bool shown) {
    if (engine::RectTransform* hand = m_hand.Get()) hand->GetObject().SetActive(shown);
}

void Tutorial::PointHand(engine::RectTransform& button, engine::Vector2 at, const float* rotation) {
    engine::RectTransform* hand = m_hand.Get();
    if (!hand) return;
    // The hand becomes a child of the button, so the position is relative to that button and the
    // hand shows and hides with it.
    hand->GetObject().SetParent(&button.GetObject(), false);
    hand->SetAnchoredPosition(at);
    // A null rotation sets none: step 1 turns the hand to 235, step 2 passes null, and step 4 sets
    // 135.
    if (rotation) hand->GetObject().GetTransform().SetLocalRotation(*rotation);
}

void Tutorial::HideButtons() {
    for (auto* button : {&m_buttonLeft, &m_buttonRight, &m_buttonJump, &m_buttonSwitch, &m_buttonZoom}) Show(*button, false);
}

void Tutorial::DoStep(int step) {
    // Each step starts from the same state, with every button hidden and the mask up; the step
    // then shows only the button it teaches. Update or a sequence lowers the mask once the player
    // acts.
    m_step = step;
    HideButtons();
    SetMask(MASK_WAITING);
    struct Row {
        const char* text;  // nullptr: the switch text
        engine::Vector2 textAt;
        engine::Handle<engine::RectTransform>* button;
        engine::Vector2 handAt;
        bool hasRotation;
        float rotation;
        bool showHand;
    };
    std::optional<Row> row;
    switch (m_step) {
        case 0: row = Row{STEP0_TEXT, {300, -300}, &m_buttonRight, {1.6f, 1.7f}, false, 0, false}; break;
        case 1: row = Row{nullptr, {0, -300}, &m_buttonSwitch, {-0.9f, 0.9f}, true, 235, true}; break;
        case 2: row = Row{STEP2_TEXT, {-200, -300}, &m_buttonJump, {-2, 2}, false, 0, false}; break;
        case 3:
            // The zoom step is not used: it passes straight on to the walk left.
            Show(m_buttonZoom, false);
            // The nested call sets m_step to 4, which is the value Update needs before it accepts
            // a walk left.
            DoStep(4);
            return;
        case 4: row = Row{STEP4_TEXT, {0, -300}, &m_buttonLeft, {1.6f, 1.7f}, true, 135, false}; break;
        case 5:
            // The last step keeps the previous wording and only moves the text; the mask and the
            // hand go, and no button comes back.
            if (engine::Label* text = m_text.Get()) {
                if (auto* rect = text->GetObject().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, -300});
            }
            SetMask(0);
            ShowHand(false);
            return;
        default: return;
    }
    if (engine::Label* text = m_text.Get()) {
        text->SetText(row->text ? row->text : switchTutorialText);
        if (auto* rect = text->GetObject().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(row->textAt);
    }
    engine::RectTransform* button = row->button->Get();
    // The text is already in place by now, so without the button only the hand is left out.
    if (!button) return;
    button->GetObject().SetActive(true);
    PointHand(*button, row->handAt, row->hasRotation ? &row->rotation : nullptr);
    if (row->showHand) ShowHand(true);
}

void Tutorial::SwitchPlayer() {
    engine::Object* icons = m_buttonSwitch ? &m_buttonSwitch->GetObject() : nullptr;
    engine::Object* red = icons ? icons->FindChild("icon-red") : nullptr;
    engine::Object* blue = icons ? icons->FindChild("icon-blue") : nullptr;
    if (red) red->SetActive(false);
    if (blue) blue->SetActive(false);
    // Flips the driven ball, then shows the icon of the new one: from Blue to Red shows
    // "icon-red". SetupButtonSwitchColor, by contrast, redraws the icons for the current ball
    // without changing it.
    if (m_playerType == PlayerType::Blue) {
        if (red) red->SetActive(true);
        m_playerType = PlayerType::Red;
    } else {
        if (blue) blue->SetActive(true);
        m_playerType = PlayerType::Blue;
    }
    ApplyTint(true);
}

void Tutorial::SetupButtonSwitchColor() {
    engine::Object* icons = m_buttonSwitch ? &m_buttonSwitch->GetObject() : nullptr;
    if (engine::Object* red = icons ? icons->FindChild("icon-red") : nullptr) red->SetActive(m_playerType == PlayerType::Red);
    if (engine::Object* blue = icons ? icons->FindChild("icon-blue") : nullptr) blue->SetActive(m_playerType == PlayerType::Blue);
    ApplyTint(false);
}

void Tutorial::ApplyTint(bool allButtons) {
    engine::Color tint = m_playerType == PlayerType::Red ? engine::Color{1, 0, 0, 1} : engine::Color::FromHex("#00FFFF");
    tint.a = TINT_ALPHA;
    engine::Button* left = ButtonOf(m_buttonLeft);
    // The left button's colour block serves as the base for the others, so they also take over its
    // remaining state colours; only the normal and selected colours are replaced by the tint.
    engine::ColorBlock colors = left ? left->GetColors() : engine::ColorBlock{};
    colors.normalColor = tint;
    colors.selectedColor = tint;
    if (allButtons) {
        for (auto* rect : {&m_buttonLeft, &m_buttonRight, &m_buttonJump, &m_buttonSwitch})
            if (engine::Button* button = ButtonOf(*rect)) button->SetColors(colors);
    } else if (engine::Button* button = ButtonOf(m_buttonSwitch)) {
        button->SetColors(colors);
    }
}

void Tutorial::Update() {
    if (m_stop) return;
    engine::Input* input = engine::Input::Current();
    bool down = input && input->TouchCount() > 0;
    // Local copies keep the keys of a development run out of the pointer flags, which change only
    // through enter and exit events.
    bool overLeft = m_leftEnter, overRight = m_rightEnter, overJump = m_jumpEnter;
    if (Development() && input) {
        // The keys stand in for the touches in a development run.
        overLeft = overLeft || input->GetKey(SDL_SCANCODE_LEFT);
        overRight = overRight || input->GetKey(SDL_SCANCODE_RIGHT);
        overJump = overJump || input->GetKey(SDL_SCANCODE_SPACE) || input->GetKey(SDL_SCANCODE_UP);
        down = down || overLeft || overRight || overJump;
        // SwitchOnclick checks the step itself, so the key has no effect outside step 1.
        if (input->GetKeyDown(SDL_SCANCODE_TAB)) SwitchOnclick();
    }
    // Each action is accepted only in the step that teaches it, so holding left during step 0
    // moves nothing. The action is raised again in every frame while the button is held.
    if (down && overLeft && m_step == 4) {
        SetMask(0);
        InputController::leftAction.Raise(m_playerType);
    }
    if (down && overRight && m_step == 0) {
        SetMask(0);
        InputController::rightAction.Raise(m_playerType);
    }
    if (down && overJump && m_step == 2) {
        SetMask(0);
        InputController::jumpAction.Raise(true, m_playerType);
        StartSequence(JumpSequence());
    } else {
        InputController::jumpAction.Raise(false, m_playerType);
    }
    // The ball is released when neither side is pressed; the block below covers a pointer flag
    // still set after the last touch has lifted. Without that, the ball would walk on.
    if (!overLeft && !overRight) InputController::releaseMove.Raise(m_playerType);
    if (!down) {
        if (overLeft || overRight) InputController::releaseMove.Raise(m_playerType);
        if (overJump) InputController::jumpAction.Raise(false, m_playerType);
    }
}

engine::Sequence Tutorial::JumpSequence() {
    ShowHand(false);
    SetMask(0);
    // Leaving step 2 before the wait keeps a jump held over several frames from starting this
    // sequence again.
    m_step = 3;
    co_await engine::WaitSeconds{STEP_DELAY};
    ShowHand(true);
    DoStep(m_step);
}

void Tutorial::SwitchOnclick() {
    if (m_step != 1) return;
    SwitchPlayer();
    InputController* pad = m_inputController.Get();
    if (pad) pad->ABC();
    // m_playerType was flipped by SwitchPlayer above, so listeners receive the ball now driven,
    // not the one left behind.
    InputController::switchAction.Raise(m_playerType);
    if (MainModel::GetMapLevel() == 0) {
        ShowHand(false);
        SetMask(0);
        // Set ahead of the delay so that a second tap fails the step check above and cannot switch
        // back.
        m_step = 2;
        StartSequence(SwitchSequence());
        return;
    }
    if (pad) {
        // On later levels the pad was hidden for the hint. It is brought to the new ball and shown
        // again before the tutorial destroys itself, or the player would have no controls.
        pad->SwitchPlayer();
        pad->GetObject().SetActive(true);
    }
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
}

engine::Sequence Tutorial::SwitchSequence() {
    co_await engine::WaitSeconds{STEP_DELAY};
    ShowHand(true);
    DoStep(2);
}

void Tutorial::OnPlayerFinish(bool status, PlayerType playerType) {
    // While the hint of a later level is up, area events must not replace its switch step.
    if (!status || m_hintShown) return;
    // The red ball goes first, so its arrival leads to the switch step and the blue ball's arrival
    // ends the tutorial.
    DoStep(playerType == PlayerType::Blue ? 5 : 1);
}

void Tutorial::OnReadySwitch(bool, PlayerType playerType) {
    if (MainModel::GetMapLevel() <= 0) return;
    InputController* pad = m_inputController.Get();
    if (!pad || playerType != pad->GetPlayerType()) {
        // The player has switched already: no hint needed.
        if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
        return;
    }
    // The text names the ball to switch to: when Blue is ready it asks for Red.
    switchTutorialText = playerType == PlayerType::Blue ? SWITCH_TO_RED : SWITCH_TO_BLUE;
    // Holds the ball that is ready, so that the flip in SwitchPlayer on the next tap arrives at
    // the other one.
    m_playerType = playerType;
    SetupButtonSwitchColor();
    pad->GetObject().SetActive(false);
    GetObject().SetActive(true);
    m_hintShown = true;
    DoStep(1);
}

void Tutorial::LeftEnter(const engine::UiPointerEvent&) { OnLeftPointerEnter(); }
void Tutorial::RightEnter(const engine::UiPointerEvent&) { OnRightPointerEnter(); }
void Tutorial::JumpEnter(const engine::UiPointerEvent&) { OnJumpPointerEnter(); }
void Tutorial::LeftExit(const engine::UiPointerEvent&) { OnLeftPointerExit(); }
void Tutorial::RightExit(const engine::UiPointerEvent&) { OnRightPointerExit(); }
void Tutorial::JumpExit(const engine::UiPointerEvent&) { OnJumpPointerExit(); }

// Entering one side clears the other, so a finger sliding from left to right never holds both,
// whichever of the exit and enter events comes first.
void Tutorial::OnLeftPointerEnter() { m_leftEnter = true; m_rightEnter = false; }
void Tutorial::OnRightPointerEnter() { m_rightEnter = true; m_leftEnter = false; }
void Tutorial::OnJumpPointerEnter() { m_jumpEnter = true; }
void Tutorial::OnLeftPointerExit() { m_leftEnter = false; }
void Tutorial::OnRightPointerExit() { m_rightEnter = false; }
void Tutorial::OnJumpPointerExit() { m_jumpEnter = false; }

}  // namespace velspan
