#pragma once
#include <tuple>
#include <vector>

#include "core/PlayerType.hpp"
#include "core/StoryInfo.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"

namespace engine {
class Button;
class Label;
class Object;
struct UiPointerEvent;
}

namespace velspan {

// The on-screen pad of the gameplay scene (left, right, jump, zoom, switch). It turns the pad into
// orders on the input bus, five static events carrying the colour of the driven ball, so that each
// ball's controller obeys only orders for its own colour. It chooses the driven ball (red first),
// tints the pad in its colour, stays stopped until the intro ends and while the hub stops the
// balls, hides during a story, hides the switch button while swapping is locked, and raises no move
// or jump order on level 0, where the tutorial drives the bus itself.
//
// Left, right and jump follow pointer enter and exit (a finger sliding from left to right turns
// without lifting). On desktop the arrow keys, space and tab press the same buttons as a finger
// would; the development keyboard (W finishes the level) needs --dev.
class InputController : public engine::Component {
public:
    // The input bus.
    static inline engine::Handle<InputController> instance;
    static inline engine::Event<PlayerType> leftAction;
    static inline engine::Event<PlayerType> rightAction;
    static inline engine::Event<bool, PlayerType> jumpAction;  // pressed, colour; every step
    static inline engine::Event<PlayerType> releaseMove;
    static inline engine::Event<PlayerType> switchAction;

    engine::Handle<engine::Button> m_buttonLeft, m_buttonRight, m_buttonJump, m_buttonZoom, m_buttonSwitch;
    engine::Handle<engine::Label> m_textGuide;
    engine::Handle<engine::Object> m_zoomGuide;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_buttonLeft", &InputController::m_buttonLeft},
                          engine::Field{"m_buttonRight", &InputController::m_buttonRight},
                          engine::Field{"m_buttonJump", &InputController::m_buttonJump},
                          engine::Field{"m_buttonZoom", &InputController::m_buttonZoom},
                          engine::Field{"m_buttonSwitch", &InputController::m_buttonSwitch},
                          engine::Field{"m_textGuide", &InputController::m_textGuide},
                          engine::Field{"m_zoomGuide", &InputController::m_zoomGuide}};
    }

    bool m_stop = false;
    bool m_leftEnter = false, m_rightEnter = false, m_jumpEnter = false;
    bool m_zoomEnter = false;
    PlayerType m_playerType = PlayerType::Blue;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Hub events.
    void Stop(bool isFinish);
    void Resume();
    void OnLevelReady();
    void OnPlayReady();
    void OnLockSwap(bool locked);
    void OnShowStory(const std::vector<StoryInfo>& story);
    void OnFinishStory();

    // Pad pointers.
    void OnLeftPointerEnter();
    void OnRightPointerEnter();
    void OnJumpPointerEnter();
    void OnLeftPointerExit();
    void OnRightPointerExit();
    void OnJumpPointerExit();
    void OnZoomPointerDown();
    void OnZoomPointerUp();
    void SwitchOnclick();

    /// Hands control to the other ball: sound, switch icon, pad tint. Raises nothing.
    void SwitchPlayer();
    /// Clears the left, right and jump pointer flags.
    void ABC();
    PlayerType GetPlayerType() const { return m_playerType; }

    // Pointer ids the keyboard presses the pad buttons with (apart from any finger's).
    static constexpr int64_t KEY_POINTER_LEFT = 9001;
    static constexpr int64_t KEY_POINTER_RIGHT = 9002;
    static constexpr int64_t KEY_POINTER_JUMP = 9003;
    static constexpr int64_t KEY_POINTER_SWITCH = 9004;

private:
    engine::Sequence DelayStart();
    void HookPointers();
    void PressWithKeys();
    void DevKeys();

    bool m_keyLeft = false, m_keyRight = false, m_keyJump = false, m_keySwitch = false;
};

}  // namespace velspan
