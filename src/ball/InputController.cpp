/*
 * Pointer events only set flags; FixedUpdate turns those flags, together with the touch count and
 * m_stop, into orders on the bus. A change of ball runs through SwitchPlayer before switchAction
 * is raised, so listeners hear the new colour. At level load DelayStart makes the first such
 * change, and the pad then waits for the ready or resume event before it sends anything from its
 * flags.
 */
#include "ball/InputController.hpp"

#include "core/GameConstant.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Color.hpp"
#include "engine/scene/Object.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "play/GameController.hpp"
#include "play/MapConfig.hpp"

namespace velspan {

namespace {

// Without device services this is false, so the development key stays off.
bool Development() {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    return services && services->Device().IsDevelopment();
}

}  // namespace

void InputController::Awake() {
    // The first pad keeps this handle while it lives; a later one doesn't replace it.
    if (!instance) instance = this;
    Subscribe(GameController::stopPlayerEvent, this, &InputController::Stop);
    Subscribe(GameController::resumePlayerEvent, this, &InputController::Resume);
    Subscribe(GameController::levelLoadedEvent, this, &InputController::OnLevelReady);
    Subscribe(GameController::readyEvent, this, &InputController::OnPlayReady);
    Subscribe(GameController::lockSwapPlayerEvent, this, &InputController::OnLockSwap);
    Subscribe(GameController::showStoryEvent, this, &InputController::OnShowStory);
    Subscribe(GameController::finishStoryEvent, this, &InputController::OnFinishStory);
    // Blue is only the starting value: DelayStart switches once, which makes red the first driven
    // ball.
    m_playerType = PlayerType::Blue;
    MainModel::m_currentType = PlayerType::Blue;
    const int level = MainModel::GetMapLevel();
    if (engine::Label* guide = m_textGuide.Get()) {
        guide->SetText("");
        // The guide is shown on levels 0 and 1 only, and no more once zoom has been pressed.
        guide->GetObject().SetActive(!MainModel::pressedZoom && (level == 0 || level == 1));
    }
    if (engine::Object* zoomGuide = m_zoomGuide.Get()) zoomGuide->SetActive(false);
    HookPointers();
}

void InputController::HookPointers() {
    // The pad's buttons report enter, exit, down and up through a pointer handler on their object.
    // The buttons may go before the pad, so the pad takes its handlers off only from live ones.
    auto handler = [](engine::Button* button) -> engine::PointerHandler* {
        if (!button) return nullptr;
        engine::Object& o = button->GetObject();
        // A handler already on the button is reused, so one object doesn't end up with two.
        if (auto* h = o.GetComponent<engine::PointerHandler>()) return h;
        return o.AddComponent<engine::PointerHandler>();
    };
    // The assignment is meant: it stores the handler for UnhookPointers and skips a button that
    // isn't set.
    if ((m_leftPointer = handler(m_buttonLeft.Get()))) {
        m_leftPointer->onPointerEnter.Add(this, &InputController::LeftEnter);
        m_leftPointer->onPointerExit.Add(this, &InputController::LeftExit);
    }
    if ((m_rightPointer = handler(m_buttonRight.Get()))) {
        m_rightPointer->onPointerEnter.Add(this, &InputController::RightEnter);
        m_rightPointer->onPointerExit.Add(this, &InputController::RightExit);
    }
    if ((m_jumpPointer = handler(m_buttonJump.Get()))) {
        m_jumpPointer->onPointerEnter.Add(this, &InputController::JumpEnter);
        m_jumpPointer->onPointerExit.Add(this, &InputController::JumpExit);
    }
    if ((m_zoomPointer = handler(m_buttonZoom.Get()))) {
        m_zoomPointer->onPointerDown.Add(this, &InputController::ZoomDown);
        m_zoomPointer->onPointerUp.Add(this, &InputController::ZoomUp);
    }
    if (engine::Button* b = m_buttonSwitch.Get()) b->onClick.Add(this, &InputController::SwitchOnclick);
}

// Must mirror HookPointers pair by pair; a handler left behind would have a living button call a
// destroyed pad.
void InputController::UnhookPointers() {
    if (auto* h = m_leftPointer.Get()) {
        h->onPointerEnter.Remove(this, &InputController::LeftEnter);
        h->onPointerExit.Remove(this, &InputController::LeftExit);
    }
    if (auto* h = m_rightPointer.Get()) {
        h->onPointerEnter.Remove(this, &InputController::RightEnter);
        h->onPointerExit.Remove(this, &InputController::RightExit);
    }
    if (auto* h = m_jumpPointer.Get()) {
        h->onPointerEnter.Remove(this, &InputController::JumpEnter);
        h->onPointerExit.Remove(this, &InputController::JumpExit);
    }
    if (auto* h = m_zoomPointer.Get()) {
        h->onPointerDown.Remove(this, &InputController::ZoomDown);
        h->onPointerUp.Remove(this, &InputController::ZoomUp);
    }
    if (engine::Button* b = m_buttonSwitch.Get()) b->onClick.Remove(this, &InputController::SwitchOnclick);
}

void InputController::Start() {
    // Keeps the pad silent until OnPlayReady or Resume clears the flag.
    m_stop = true;
    m_leftEnter = m_rightEnter = m_jumpEnter = false;
}

void InputController::OnDestroy() { UnhookPointers(); }

// The finish flag is ignored: either kind of stop silences the pad, though a finish leaves the
// ball's body simulated.
void InputController::Stop(bool) { m_stop = true; }
void InputController::Resume() { m_stop = false; }
void InputController::OnLevelReady() { StartSequence(DelayStart()); }
void InputController::OnPlayReady() { m_stop = false; }

void InputController::OnLockSwap(bool locked) {
    if (engine::Button* b = m_buttonSwitch.Get()) b->GetObject().SetActive(!locked);
}

void InputController::OnShowStory(const std::vector<StoryInfo>&) {
    // Released before the pad is hidden, because a hidden pad sends no further orders and the ball
    // would keep its run speed. The flags are cleared so that a finger held when the story began
    // doesn't steer after it.
    releaseMove.Raise(m_playerType);
    m_jumpEnter = m_leftEnter = m_rightEnter = false;
    GetObject().SetActive(false);
}

void InputController::OnFinishStory() { GetObject().SetActive(true); }

void InputController::OnLeftPointerEnter() {
    // Entering one side clears the other, so both directions are never set together, whichever
    // order the enter and exit events come in.
    m_leftEnter = true;
    m_rightEnter = false;
}

void InputController::OnRightPointerEnter() {
    m_rightEnter = true;
    m_leftEnter = false;
}

void InputController::OnJumpPointerEnter() {
    m_jumpEnter = true;
    MainModel::pressedJump = true;
}

void InputController::OnLeftPointerExit() { m_leftEnter = false; }
void InputController::OnRightPointerExit() { m_rightEnter = false; }
void InputController::OnJumpPointerExit() { m_jumpEnter = false; }

void InputController::OnZoomPointerDown() {
    // A level whose settings have not started (ratio 0) has nothing to zoom to.
    if (MapConfig::maxCameraRatio > 0) GameController::ZoomCamera(MapConfig::maxCameraRatio, 1);
    if (engine::Label* guide = m_textGuide.Get()) guide->GetObject().SetActive(false);
    if (engine::Object* zoomGuide = m_zoomGuide.Get()) zoomGuide->SetActive(false);
    // Remembered in the model, so the next pad's Awake leaves the guide hidden.
    MainModel::pressedZoom = true;
    // Records whether a zoom was really applied; with ratio 0 it stays false and the lift has
    // nothing to undo.
    m_zoomEnter = MapConfig::maxCameraRatio > 0;
}

void InputController::OnZoomPointerUp() {
    // A lift the physics step already saw has popped the zoom; popping again would take a zoom
    // zone's level off the camera.
    if (!m_zoomEnter) return;
    GameController::ZoomCamera(-1, 1);
    m_zoomEnter = false;
}

void InputController::SwitchOnclick() {
    if (m_stop) return;
    // Must come before the event, which carries m_playerType: raised first, it would name the ball
    // that is losing control.
    SwitchPlayer();
    switchAction.Raise(m_playerType);
}

engine::Sequence InputController::DelayStart() {
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
    // Called directly and not through SwitchOnclick, which would refuse while m_stop is still set.
    SwitchPlayer();
    switchAction.Raise(m_playerType);
    // The hiding comes last, so the first ball has already been made active when the pad goes away
    // on level 0.
    if (MainModel::GetMapLevel() <= 0) GetObject().SetActive(false);
}

void InputController::FixedUpdate() {
    if (m_stop) return;
    engine::Input* input = engine::Input::Current();
    // The enter flags alone aren't enough, as one may still be set after the finger has lifted.
    const bool touching = input && input->TouchCount() > 0;
    const bool level = MainModel::mapLevel > 0;
    if (Development()) {
        // Development only: W finishes the level at once.
        if (input && input->GetKey(SDL_SCANCODE_W)) GameController::FinishLevel();
    }
    if (touching && m_leftEnter && level) leftAction.Raise(m_playerType);
    if (touching && m_rightEnter && level) rightAction.Raise(m_playerType);
    // Raised on every step that isn't stopped. Without a finger, or on level 0, it carries false,
    // which the ball's OnJump ignores.
    jumpAction.Raise(touching && m_jumpEnter && level, m_playerType);
    // Repeats on each step with no direction held; the ball acts on the first one after a move.
    if (!m_leftEnter && !m_rightEnter && level) releaseMove.Raise(m_playerType);
    // Below here no finger is down. A zoom still applied is undone, and a direction flag that
    // outlived its finger leads to a release instead of a move.
    if (touching) return;
    if (m_zoomEnter) {
        GameController::ZoomCamera(-1, 1);
        m_zoomEnter = false;
    }
    if ((m_leftEnter || m_rightEnter) && level) releaseMove.Raise(m_playerType);
    if (m_jumpEnter && level) jumpAction.Raise(false, m_playerType);
}

// Flips m_playerType and shows the icon of the ball that now has control. The caller raises
// switchAction, without which the balls don't learn of the change.
void InputController::SwitchPlayer() {
    SoundManager::PlaySound(GameConstant::AUDIO_SWITCH_CHARACTER, false, false);
    engine::Object& pad = GetObject();
    engine::Object* red = pad.Find("button_switch/icon-red");
    engine::Object* blue = pad.Find("button_switch/icon-blue");
    // Both icons go off first, so only the new ball's icon is left showing.
    if (red) red->SetActive(false);
    if (blue) blue->SetActive(false);
    engine::Color tint;
    if (m_playerType == PlayerType::Blue) {
        if (red) red->SetActive(true);
        m_playerType = PlayerType::Red;
        tint = engine::Color{1, 0, 0, 1};
    } else {
        if (blue) blue->SetActive(true);
        m_playerType = PlayerType::Blue;
        tint = engine::Color::FromHex("#00FFFF");
    }
    // The model's copy must change together with m_playerType, or its readers would see the old
    // ball.
    MainModel::m_currentType = m_playerType;
    tint.a = 1;
    for (engine::Button* b : {m_buttonLeft.Get(), m_buttonRight.Get(), m_buttonJump.Get(), m_buttonZoom.Get(),
                              m_buttonSwitch.Get()}) {
        if (!b) continue;
        engine::ColorBlock colors = b->GetColors();
        // Only the normal and selected colours take the tint; the block's other colours stay as
        // they were.
        colors.normalColor = tint;
        colors.selectedColor = tint;
        b->SetColors(colors);
    }
}

// Raises no release itself; with both direction flags clear, the next running FixedUpdate does so
// on levels above 0.
void InputController::ABC() { m_jumpEnter = m_leftEnter = m_rightEnter = false; }

}  // namespace velspan
