#pragma once
#include <tuple>
#include <vector>

#include "core/PlayerType.hpp"
#include "core/StoryInfo.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace velspan {

// The on-screen pad of the gameplay scene (left, right, jump, zoom, switch). It turns the pad into
// orders on the input bus, five static events carrying the colour of the driven ball, so that each
// ball's controller obeys only orders for its own colour. It chooses the driven ball (red first),
// tints the pad in its colour, stays stopped until the intro ends and while the hub stops the
// balls, hides during a story, hides the switch button while swapping is locked, and raises no move
// or jump order on level 0, where the tutorial drives the bus itself.
//
// Left, right and jump follow pointer enter and exit (a finger sliding from left to right turns
// without lifting). On desktop PadKeyboard turns the arrow keys, space and tab into fingers on
// these buttons; the development key W (finish the level) needs --dev.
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
    void FixedUpdate() override;
    void OnDestroy() override;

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

private:
    engine::Sequence DelayStart();
    void HookPointers();
    void UnhookPointers();
    // The pointer handlers' events, passed on to the handlers above.
    void LeftEnter(const engine::UiPointerEvent&) { OnLeftPointerEnter(); }
    void LeftExit(const engine::UiPointerEvent&) { OnLeftPointerExit(); }
    void RightEnter(const engine::UiPointerEvent&) { OnRightPointerEnter(); }
    void RightExit(const engine::UiPointerEvent&) { OnRightPointerExit(); }
    void JumpEnter(const engine::UiPointerEvent&) { OnJumpPointerEnter(); }
    void JumpExit(const engine::UiPointerEvent&) { OnJumpPointerExit(); }
    void ZoomDown(const engine::UiPointerEvent&) { OnZoomPointerDown(); }
    void ZoomUp(const engine::UiPointerEvent&) { OnZoomPointerUp(); }

    engine::Handle<engine::PointerHandler> m_leftPointer, m_rightPointer, m_jumpPointer, m_zoomPointer;
};

}  // namespace velspan
