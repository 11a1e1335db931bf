/*
 * Tests the on-screen pad from the finger or key down to the orders it raises. The fixture builds
 * a pad by hand on a canvas, with the same input, interface and keyboard systems running in the
 * stepped runtime, and records each order as a short text in bus. StartLevel brings the pad to the
 * point where play begins, after which tests send keys, call the controller's handlers or set its
 * flags, and compare the recorded orders. The text shows the colour as a number, 0 for red and 1
 * for blue.
 */
#include "BallFixture.hpp"
#include "ball/PadKeyboard.hpp"
#include "play/MapConfig.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace velspan::testing {
namespace {

// The pad on an overlay canvas, with the input and interface systems the app runs, and a log of
// the input bus: "left(0)", "jump(1,0)" (pressed, colour), "release(0)", "switch(1)".
class PadTest : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        Runtime().AddSystem(&input);
        ui = std::make_unique<engine::UiSystem>(Runtime(), &input);
        // The keyboard turns keys into touches that the interface picks up one frame later. This
        // is why the key tests step two or three frames before they look.
        Runtime().AddSystem(&keys);
        engine::Object* canvas = Runtime().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>();
        pad = Element("Pad", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
        // Asleep until a test has stored the level and all buttons are assigned, since the
        // controller starts its work when the pad is switched on.
        pad->SetActive(false);
        auto button = [&](const char* name, engine::Vector2 at) {
            engine::Object* o = Element(name, pad, {0.5f, 0.5f}, at, {120, 120});
            o->AddComponent<engine::Image>();
            return o->AddComponent<engine::Button>();
        };
        controller = pad->AddComponent<InputController>();
        controller->m_buttonLeft = button("button_left", {-500, -250});
        controller->m_buttonRight = button("button_right", {-340, -250});
        controller->m_buttonJump = button("button_jump", {500, -250});
        controller->m_buttonZoom = button("button_zoom", {500, 250});
        controller->m_buttonSwitch = button("button_switch", {340, -250});
        // The tests find these two by name to see which colour the switch button is showing.
        Element("icon-red", &controller->m_buttonSwitch->GetObject(), {0.5f, 0.5f}, {}, {10, 10});
        Element("icon-blue", &controller->m_buttonSwitch->GetObject(), {0.5f, 0.5f}, {}, {10, 10});
        // The owner under which the handlers are added. TearDown removes them by the same pointer
        // and number, and both must match.
        const void* me = this;
        auto n = [](PlayerType t) { return std::to_string(int(t)); };
        InputController::leftAction.Add(me, 0, [this, n](PlayerType t) { bus.push_back("left(" + n(t) + ")"); });
        InputController::rightAction.Add(me, 0, [this, n](PlayerType t) { bus.push_back("right(" + n(t) + ")"); });
        InputController::jumpAction.Add(me, 0, [this, n](bool p, PlayerType t) {
            if (p) bus.push_back("jump(" + n(t) + ")");  // the released jump of every step is left out
        });
        InputController::releaseMove.Add(me, 0, [this, n](PlayerType t) { bus.push_back("release(" + n(t) + ")"); });
        InputController::switchAction.Add(me, 0, [this, n](PlayerType t) { bus.push_back("switch(" + n(t) + ")"); });
    }
    void TearDown() override {
        InputController::leftAction.Remove(this, 0);
        InputController::rightAction.Remove(this, 0);
        InputController::jumpAction.Remove(this, 0);
        InputController::releaseMove.Remove(this, 0);
        InputController::switchAction.Remove(this, 0);
        // The systems leave in the reverse order of their arrival, and before the base TearDown,
        // which destroys the runtime they are registered with. The interface and the keyboard both
        // use input, so input goes last.
        Runtime().RemoveSystem(&keys);
        ui.reset();
        Runtime().RemoveSystem(&input);
        BallFixture::TearDown();
    }
    engine::Object* Element(const std::string& name, engine::Object* parent, engine::Vector2 anchor, engine::Vector2 at,
                            engine::Vector2 size) {
        engine::Object* o = Runtime().CreateObject(name, parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        // With both anchors on one point the element keeps its own size, and its position is an
        // offset from that point. {-500, -250} is therefore 500 left of and 250 below the middle
        // of the pad.
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return o;
    }
    // Level index (stored progress + 1), the pad woken, the level loaded and the intro over.
    void StartLevel(int index) {
        // StartLevel(1) stores a progress of 0. This has to happen before the pad wakes.
        MainModel::SaveMapLevel(index - 1);
        MainModel::GetMapLevel();
        pad->SetActive(true);
        Steps(1);
        GameController::levelLoadedEvent.Raise();
        // Red gets control two frames after the load, so three steps are enough for that to be
        // over.
        Steps(3);
        GameController::Ready();
        // Drops the orders raised while starting, such as the first switch(0), so a test sees only
        // its own.
        bus.clear();
    }
    // The event is only queued here. It takes effect in the next step, so two calls in a row
    // arrive in the same frame.
    void Key(SDL_Scancode key, bool down) {
        engine::InputEvent e;
        e.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
        e.key = key;
        input.Queue(e);
    }
    // The pad raises a release on each step without a finger down, which would bury the orders a
    // test looks for. Order and duplicates of the rest are kept.
    std::vector<std::string> Without(const std::string& entry) const {
        std::vector<std::string> out;
        for (auto& b : bus)
            if (b != entry) out.push_back(b);
        return out;
    }

    engine::Input input;
    std::unique_ptr<engine::UiSystem> ui;
    // Declared after input because it is built from it.
    PadKeyboard keys{input};
    engine::Object* pad = nullptr;
    InputController* controller = nullptr;
    std::vector<std::string> bus;
};

TEST_F(PadTest, RedTakesControlTwoFramesAfterTheLoadAndSwitchFlipsIt) {
    MainModel::SaveMapLevel(0);
    pad->SetActive(true);
    // Blue before the level loads, which makes the change to red below visible.
    EXPECT_EQ(MainModel::m_currentType, PlayerType::Blue);
    Steps(1);
    GameController::levelLoadedEvent.Raise();
    Steps(1);
    // One frame after the load nothing has been raised yet. The pad is also still stopped, so the
    // steps add no releases.
    EXPECT_TRUE(bus.empty());
    Steps(1);
    EXPECT_EQ(bus, (std::vector<std::string>{"switch(0)"}));
    EXPECT_EQ(MainModel::m_currentType, PlayerType::Red);
    EXPECT_EQ(controller->m_buttonJump->GetColors().normalColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(pad->Find("button_switch/icon-red")->IsActiveSelf());
    EXPECT_FALSE(pad->Find("button_switch/icon-blue")->IsActiveSelf());
    bus.clear();
    controller->SwitchOnclick();  // stopped until the intro ends
    EXPECT_TRUE(bus.empty());
    GameController::Ready();
    controller->SwitchOnclick();
    EXPECT_EQ(bus, (std::vector<std::string>{"switch(1)"}));
    EXPECT_EQ(controller->m_buttonLeft->GetColors().selectedColor, engine::Color::FromHex("#00FFFF"));
    // The tint changes the normal and selected colours and leaves the pressed one at its default.
    EXPECT_EQ(controller->m_buttonLeft->GetColors().pressedColor, engine::ColorBlock{}.pressedColor);
}

TEST_F(PadTest, SwapLockHidesTheSwitchButton) {
    StartLevel(1);
    GameController::LockSwapPlayer(true);
    EXPECT_FALSE(controller->m_buttonSwitch->GetObject().IsActiveSelf());
    GameController::LockSwapPlayer(false);
    EXPECT_TRUE(controller->m_buttonSwitch->GetObject().IsActiveSelf());
}

TEST_F(PadTest, ArrowKeysPressTheShownButtonsLikeAFinger) {
    StartLevel(1);
    Key(SDL_SCANCODE_RIGHT, true);
    Steps(3);
    EXPECT_TRUE(controller->m_buttonRight->IsPressed());  // the pad shows the press
    EXPECT_TRUE(controller->m_rightEnter);
    // Steps before the touch arrives may have raised releases, so these are filtered out and the
    // last remaining order is checked.
    auto moves = Without("release(0)");
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), "right(0)");
    Key(SDL_SCANCODE_RIGHT, false);
    Steps(2);  // the key's change reaches the pad at the next frame's touches
    Key(SDL_SCANCODE_SPACE, true);
    // The space key is queued but not yet read, so clearing here loses nothing of the jump and
    // removes the earlier moves. Any right(0) found afterwards would come from a button that
    // stayed held.
    bus.clear();
    Steps(3);
    EXPECT_FALSE(controller->m_rightEnter);
    EXPECT_NE(std::find(bus.begin(), bus.end(), "jump(0)"), bus.end());
    EXPECT_EQ(std::find(bus.begin(), bus.end(), "right(0)"), bus.end());
    Key(SDL_SCANCODE_SPACE, false);
    // Tab goes down in the same frame in which space goes up, so the switch has to work right
    // after another key was let go.
    Key(SDL_SCANCODE_TAB, true);
    Steps(3);
    Key(SDL_SCANCODE_TAB, false);
    Steps(3);
    EXPECT_EQ(MainModel::m_currentType, PlayerType::Blue);
}

TEST_F(PadTest, LevelZeroRaisesNoMovesAndHidesThePad) {
    StartLevel(0);
    EXPECT_FALSE(pad->IsActiveSelf());
    // The step is called directly because a hidden pad gets none. Even a held button raises
    // nothing on level zero, not even the release that other levels give.
    controller->m_leftEnter = true;
    controller->FixedUpdate();
    EXPECT_TRUE(bus.empty());
}

// Each row sets the flags by hand and runs one step with no touch present. A stopped pad raises
// nothing at all, and a running one raises a release whatever the flags say. In the last row the
// jump is not reported as pressed, so it does not appear in the log.
TEST_F(PadTest, DispatchTable) {
    StartLevel(1);
    struct Case {
        bool stopped, left, right, jump;
        std::vector<std::string> raised;
    } cases[] = {
        {true, true, false, true, {}},
        {false, false, false, false, {"release(0)"}},
        // No finger is down: the flags stay, but the step releases what they hold.
        {false, true, false, false, {"release(0)"}},
        {false, false, false, true, {"release(0)"}},
    };
    for (const Case& c : cases) {
        bus.clear();
        controller->m_stop = c.stopped;
        controller->m_leftEnter = c.left;
        controller->m_rightEnter = c.right;
        controller->m_jumpEnter = c.jump;
        controller->FixedUpdate();
        EXPECT_EQ(bus, c.raised);
    }
}

TEST_F(PadTest, AStoryReleasesTheBallAndHidesThePadUntilItEnds) {
    StartLevel(1);
    controller->m_leftEnter = true;
    GameController::ShowStory({StoryInfo{PlayerType::Red, "hi"}});
    // No step has run since the story began, so this release comes from the story event itself.
    // Without it the ball would keep rolling behind the text.
    EXPECT_EQ(bus, (std::vector<std::string>{"release(0)"}));
    // The flag is cleared as well, or the ball would set off again when the pad returns.
    EXPECT_FALSE(controller->m_leftEnter);
    EXPECT_FALSE(pad->IsActiveSelf());
    GameController::FinishStory();
    EXPECT_TRUE(pad->IsActiveSelf());
}

TEST_F(PadTest, ZoomPushesOnceAndPopsOnce) {
    StartLevel(1);
    MapConfig::maxCameraRatio = 2;
    std::vector<float> zooms;
    GameController::zoomCameraEvent.Add(this, 0, [&](float r, float) { zooms.push_back(r); });
    controller->OnZoomPointerDown();
    // The pointer goes down and pushes the map's ratio of 2, and this step finds no finger and
    // pops it with -1. The pop must happen once only: a second one would remove a ratio that some
    // other zoom had pushed.
    controller->FixedUpdate();  // no finger down: the step pops it
    controller->OnZoomPointerUp();  // the late pointer-up pops nothing more
    EXPECT_EQ(zooms, (std::vector<float>{2, -1}));
    // Stays set after the zoom has ended, so it records that the button was used and not that it
    // is held.
    EXPECT_TRUE(MainModel::pressedZoom);
}

}  // namespace
}  // namespace velspan::testing
