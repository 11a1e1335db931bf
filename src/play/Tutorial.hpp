#pragma once
#include <string>
#include <tuple>

#include "ball/InputController.hpp"
#include "core/PlayerType.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velspan {


// Teaches the controls. On the first level (index 0) it stands in for the regular pad, which
// hides itself there, and shows one button of its own at a time with a text, a pointing hand
// and a dimming mask: walk right (step 0), switch (1, once red reaches its home's area), jump
// (2), walk left (4), done (5, once blue reaches its home's area). It drives the balls itself
// through InputController's bus. On the levels of index 1 and 2 it waits hidden until the driven
// ball stands in its open door first, then asks for the switch to the other ball; from index 3
// on it removes itself.
//
// Its first frame must run before the gameplay scene controller's, which starts the level: the
// scene lists it first, outside that controller's subtree.
class Tutorial : public engine::Component {
public:
    engine::Handle<engine::Label> m_text;
    engine::Handle<engine::RectTransform> m_hand;
    engine::Handle<engine::Image> m_mask;
    engine::Handle<engine::RectTransform> m_buttonLeft, m_buttonRight, m_buttonJump, m_buttonSwitch, m_buttonZoom;
    engine::Handle<InputController> m_inputController;
    engine::Handle<engine::Object> m_jumpGuide;  // not used
    std::string switchTutorialText;

    static constexpr auto Fields() {
        using engine::Field;
        using T = Tutorial;
        return std::tuple{Field{"m_text", &T::m_text}, Field{"m_hand", &T::m_hand}, Field{"m_mask", &T::m_mask},
                          Field{"m_buttonLeft", &T::m_buttonLeft}, Field{"m_buttonRight", &T::m_buttonRight},
                          Field{"m_buttonJump", &T::m_buttonJump}, Field{"m_buttonSwitch", &T::m_buttonSwitch},
                          Field{"m_buttonZoom", &T::m_buttonZoom}, Field{"m_inputController", &T::m_inputController},
                          Field{"m_jumpGuide", &T::m_jumpGuide}, Field{"switchTutorialText", &T::switchTutorialText}};
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnLevelLoaded();
    void OnReadySwitch(bool ready, PlayerType playerType);
    void OnPlayerFinish(bool status, PlayerType playerType);

    void OnLeftPointerEnter();
    void OnRightPointerEnter();
    void OnJumpPointerEnter();
    void OnLeftPointerExit();
    void OnRightPointerExit();
    void OnJumpPointerExit();
    void SwitchOnclick();

    void DoStep(int step);
    void SwitchPlayer();
    void SetupButtonSwitchColor();

    int GetStep() const { return m_step; }
    PlayerType GetPlayerType() const { return m_playerType; }

    static constexpr float TINT_ALPHA = 0.471f;
    static constexpr float MASK_WAITING = 0.5f;  // alpha while the tutorial waits for the player
    static constexpr float STEP_DELAY = 1.0f;    // game s from the switch or the jump to the next step
    static const char* const STEP0_TEXT;
    static const char* const STEP2_TEXT;
    static const char* const STEP4_TEXT;
    static const char* const SWITCH_TO_RED;
    static const char* const SWITCH_TO_BLUE;

private:
    void LeftEnter(const engine::UiPointerEvent&);
    void RightEnter(const engine::UiPointerEvent&);
    void JumpEnter(const engine::UiPointerEvent&);
    void LeftExit(const engine::UiPointerEvent&);
    void RightExit(const engine::UiPointerEvent&);
    void JumpExit(const engine::UiPointerEvent&);
    void SetMask(float alpha);
    void ShowHand(bool shown);
    void PointHand(engine::RectTransform& button, engine::Vector2 at, const float* rotation);
    void ApplyTint(bool allButtons);
    void HideButtons();
    engine::Sequence SwitchSequence();
    engine::Sequence JumpSequence();

    int m_step = 0;
    bool m_stop = true;  // false from the first frame
    bool m_leftEnter = false, m_rightEnter = false, m_jumpEnter = false;
    bool m_hintShown = false;  // levels 1 and 2: the switch hint is up, area events are ignored
    PlayerType m_playerType = PlayerType::Blue;
};

}  // namespace velspan
