/*
 * Scripted fingers press, slide and lift over buttons, and the tests check which object hears
 * which pointer event, in what order, and what state and tint the button is left in. Handler
 * events and clicks go to one shared list, so a single equality checks both who was told and the
 * sequence. Finger calls are followed by a Frame() before their outcome is read. Taking the log
 * also empties it, so successive checks in one test see only what happened since the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace engine::test {
namespace {

// Buttons whose pointer events and clicks go to one log, "name:event:finger".
class UiPointers : public UiFixture {
protected:
    // The position is the middle of the box: one at x 0 with the default width of 200 covers -100
    // to 100. The tap points in the tests rely on this.
    Button* MakeButton(const std::string& name, Vector2 at, Vector2 size = {200, 100}, Object* parent = nullptr) {
        Object* o = Box(name, at, size, parent);
        auto* button = o->AddComponent<Button>();
        // The colours are edited in a local copy, so they count only once handed back to
        // SetColors. With no fade, a tint is final by the next frame and can be compared exactly.
        ColorBlock instant = button->GetColors();
        instant.fadeDuration = 0;
        button->SetColors(instant);
        // Every listener here has the fixture as its owner, so the running tag is what tells one
        // registration from another.
        button->onClick.Add(this, m_tag++, [this, name] { m_log.push_back(name + ":click"); });
        auto* handler = o->AddComponent<PointerHandler>();
        auto log = [this, name](const char* what) {
            // The name and the event word are captured by value because the handler runs long
            // after MakeButton has returned.
            return [this, name, what](const UiPointerEvent& e) {
                m_log.push_back(name + ":" + what + ":" + std::to_string(e.pointerId));
            };
        };
        handler->onPointerEnter.Add(this, m_tag++, log("enter"));
        handler->onPointerExit.Add(this, m_tag++, log("exit"));
        handler->onPointerDown.Add(this, m_tag++, log("down"));
        handler->onPointerUp.Add(this, m_tag++, log("up"));
        return button;
    }
    // The frame between press and lift lets the press be handled as its own step before the finger
    // goes up.
    void Tap(Vector2 at, int64_t id = 1) {
        Down(id, at);
        Frame();
        Up(id, at);
        Frame();
    }
    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

    std::vector<std::string> m_log;
    int m_tag = 0;
};

using Log = std::vector<std::string>;

TEST_F(UiPointers, TheTopmostElementTakesThePointer) {
    MakeButton("under", {0, 0});
    MakeButton("over", {100, 0});  // later sibling: drawn above where they overlap
    Frame();
    // "under" covers x -100 to 100 and "over" 0 to 200, so x 80 lies in both and only the upper
    // one may hear it. The next tap, at -80, lies in "under" alone.
    Tap({80, 0});
    EXPECT_EQ(TakeLog(), (Log{"over:enter:1", "over:down:1", "over:up:1", "over:click", "over:exit:1"}));
    Tap({-80, 0});
    EXPECT_EQ(TakeLog(), (Log{"under:enter:1", "under:down:1", "under:up:1", "under:click", "under:exit:1"}));
}

TEST_F(UiPointers, RaycastGraphicsWithoutReceiversBlockAndOthersDoNot) {
    MakeButton("button", {0, 0});
    Object* veil = Box("veil", {0, 0}, {400, 400});
    veil->GetComponent<Image>()->SetRaycastTarget(false);
    Frame();
    Tap({0, 0});
    // Five entries are one complete tap: enter, down, up, click and exit.
    EXPECT_EQ(TakeLog().size(), 5u);  // through the veil

    veil->GetComponent<Image>()->SetRaycastTarget(true);
    Frame();
    // The two queries answer different questions: RaycastGraphic names the graphic that is hit,
    // TargetAt the object that would receive the event. The veil is hit but has no receiver, so
    // the first gives the veil and the second null, and the button beneath gets nothing.
    EXPECT_EQ(m_ui->TargetAt(Screen({0, 0})), nullptr);
    EXPECT_EQ(m_ui->RaycastGraphic(Screen({0, 0})), veil);
    Tap({0, 0});
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(UiPointers, AnOverrideSortingCanvasDrawsAboveAndBlocks) {
    // The mask comes first in the hierarchy, so sibling order alone would put it beneath.
    Object* mask = Box("mask", {0, 0}, {1280, 720});
    Button* button = MakeButton("button", {0, 0});
    Frame();
    EXPECT_EQ(m_ui->TargetAt(Screen({0, 0})), &button->GetObject());

    auto* nested = mask->AddComponent<Canvas>();
    // Without the override the nested canvas would not sort by its own number, and the mask would
    // stay beneath its later sibling.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(1003);
    Frame();
    EXPECT_EQ(m_ui->RaycastGraphic(Screen({0, 0})), mask);
    Tap({0, 0});
    EXPECT_TRUE(TakeLog().empty());

    nested->SetSortingOrder(-1);  // below the canvas it is in
    Frame();
    Tap({0, 0});
    EXPECT_EQ(TakeLog().size(), 5u);
}

TEST_F(UiPointers, TwoFingersHoldTwoButtons) {
    Button* left = MakeButton("left", {-300, 0});
    Button* right = MakeButton("right", {300, 0});
    Frame();
    Down(1, {-300, 0});
    Frame();
    Down(2, {300, 10});
    Frame();
    EXPECT_EQ(left->GetState(), SelectionState::Pressed);
    EXPECT_EQ(right->GetState(), SelectionState::Pressed);
    EXPECT_EQ(TakeLog(), (Log{"left:enter:1", "left:down:1", "right:enter:2", "right:down:2"}));

    Up(1, {-300, 0});
    Frame();
    // The check is only that the press has ended, since a tapped button can remain selected
    // afterwards, as the tint test below shows.
    EXPECT_NE(left->GetState(), SelectionState::Pressed);
    EXPECT_EQ(right->GetState(), SelectionState::Pressed);
    // Lifting on the button gives up, then click, then exit. The second finger's press is
    // untouched by it.
    EXPECT_EQ(TakeLog(), (Log{"left:up:1", "left:click", "left:exit:1"}));
    Up(2, {300, 10});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"right:up:2", "right:click", "right:exit:2"}));
}

TEST_F(UiPointers, AFingerSlidingOntoAButtonEntersItAndReleasingElsewhereDoesNotClick) {
    Button* button = MakeButton("pad", {0, 0});
    Frame();
    // The press starts at x -400, well outside the pad's -100 to 100, so no button owns it.
    // Sliding in later can therefore highlight the pad but not press it.
    Down(1, {-400, 0});
    Frame();
    Move(1, {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"pad:enter:1"}));
    EXPECT_EQ(button->GetState(), SelectionState::Highlighted);  // entered, not pressed
    Move(1, {400, 0});
    Frame();
    Up(1, {400, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"pad:exit:1"}));

    // Pressed on it, slid off: released in look at once, up on the lift, and no click.
    Down(1, {0, 0});
    Frame();
    Move(1, {400, 0});
    Frame();
    EXPECT_NE(button->GetState(), SelectionState::Pressed);
    Up(1, {400, 0});
    Frame();
    // The up still goes to the button that took the down, although the finger left it earlier, so
    // a handler that starts something on down can rely on being told of the end.
    EXPECT_EQ(TakeLog(), (Log{"pad:enter:1", "pad:down:1", "pad:exit:1", "pad:up:1"}));
}

TEST_F(UiPointers, SlidingAcrossTheTouchPadSwitchesButtonsWithoutALift) {
    MakeButton("left", {-110, 0});
    MakeButton("right", {110, 0});
    Frame();
    Down(7, {-110, 0});
    Frame();
    // The left button ends at x -10 and the right one starts at 10; one move jumps the gap. The
    // right button gets an enter but no down, and the left no up, because the finger is still on
    // the screen.
    Move(7, {110, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"left:enter:7", "left:down:7", "left:exit:7", "right:enter:7"}));
}

TEST_F(UiPointers, ACancelledTouchReleasesWithoutAClick) {
    Button* button = MakeButton("jump", {0, 0});
    Frame();
    Down(3, {0, 0});
    Frame();
    ASSERT_EQ(button->GetState(), SelectionState::Pressed);
    Cancel(3);
    Frame();
    // A cancel ends the press in the same order as a lift, up before exit, but leaves out the
    // click.
    EXPECT_EQ(TakeLog(), (Log{"jump:enter:3", "jump:down:3", "jump:up:3", "jump:exit:3"}));
    EXPECT_NE(button->GetState(), SelectionState::Pressed);
}

TEST_F(UiPointers, AnElementHiddenUnderAFingerHearsItsExitThenItsUp) {
    Button* button = MakeButton("left", {0, 0});
    Frame();
    Down(1, {0, 0});
    Frame();
    button->GetObject().SetActive(false);
    Frame();
    Up(1, {0, 0});
    Frame();
    // Hiding turns the usual order round: the exit comes while the finger is still down, and the
    // up waits for the real lift. There is no click.
    EXPECT_EQ(TakeLog(), (Log{"left:enter:1", "left:down:1", "left:exit:1", "left:up:1"}));
}

TEST_F(UiPointers, AButtonThatIsNotInteractableTakesThePointerButDoesNotClick) {
    Button* button = MakeButton("buy", {0, 0});
    button->SetInteractable(false);
    Frame();
    EXPECT_EQ(button->GetState(), SelectionState::Disabled);
    // The tint can be compared after a single frame because MakeButton set the fade to zero.
    EXPECT_EQ(button->GetTargetGraphic()->GetTint(), button->GetColors().disabledColor);
    Tap({0, 0});
    EXPECT_EQ(TakeLog(), (Log{"buy:enter:1", "buy:down:1", "buy:up:1", "buy:exit:1"}));
}

TEST_F(UiPointers, ColourBlocksTintTheTargetGraphic) {
    Button* button = MakeButton("play", {0, 0});
    // This copy already has the zero fade, so setting it back changes the three colours and keeps
    // the tint instant.
    ColorBlock colors = button->GetColors();
    colors.normalColor = {1, 0, 0, 1};
    colors.pressedColor = {0, 0, 1, 1};
    colors.selectedColor = {0, 1, 0, 1};
    button->SetColors(colors);
    Frame();
    Graphic* target = button->GetTargetGraphic();
    EXPECT_EQ(target->GetTint(), (Color{1, 0, 0, 1}));
    Down(1, {0, 0});
    Frame();
    EXPECT_EQ(target->GetTint(), (Color{0, 0, 1, 1}));
    Up(1, {0, 0});
    Frame();
    EXPECT_EQ(target->GetTint(), (Color{0, 1, 0, 1}));  // selected until a press elsewhere
    // This tap lands on no button, which is enough to drop the selection and bring back the normal
    // colour.
    Tap({500, 300});
    EXPECT_EQ(target->GetTint(), (Color{1, 0, 0, 1}));
}


// Between frames (the keyboard's stand-in fingers, a replay) the last layout still lists an
// element destroyed at the end of the frame: the hit test passes over it to what lies beneath.
TEST_F(UiPointers, AHitTestBetweenFramesPassesOverAnElementDestroyedSinceTheLayout) {
    Button* under = MakeButton("under", {0, 0});
    // Same place and size as the first, so the later sibling covers it completely.
    Button* over = MakeButton("over", {0, 0});
    Frame();
    ASSERT_EQ(m_ui->TargetAt(Screen({0, 0})), &over->GetObject());
    m_rt.runtime.Destroy(&over->GetObject());
    Frame();  // laid out at its start, destroyed at its end
    EXPECT_EQ(m_ui->TargetAt(Screen({0, 0})), &under->GetObject());
    EXPECT_EQ(m_ui->RaycastGraphic(Screen({0, 0})), &under->GetObject());
}

}  // namespace
}  // namespace engine::test
