/*
 * Sends touches through Input into a PointerDispatcher and compares the exact order of enter,
 * exit, down and up calls that the targets receive. Pad holds the input, the dispatcher and three
 * buttons that write to one shared log, and its Frame runs one full round. The tests clear the log
 * between rounds, so a comparison covers just the latest frame. The dispatcher keeps hover and
 * press state per pointer id from one frame to the next, which is why a touch can leave the button
 * it pressed and still release it.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/input/PointerDispatcher.hpp"

using namespace engine;

namespace {
// A rectangular button that logs "<name>:<event>:<pointer id>".
struct Button : PointerTarget {
    std::string name;
    Vector2 lo, hi;
    std::vector<std::string>* log;
    Button(std::string n, Vector2 l, Vector2 h, std::vector<std::string>* g) : name(std::move(n)), lo(l), hi(h), log(g) {}
    // Points on the edge count as inside.
    bool HitTest(Vector2 p) const override { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
    void Add(const char* what, const PointerEventData& d) { log->push_back(name + ":" + what + ":" + std::to_string(d.pointerId)); }
    void OnPointerEnter(const PointerEventData& d) override { Add("enter", d); }
    void OnPointerExit(const PointerEventData& d) override { Add("exit", d); }
    void OnPointerDown(const PointerEventData& d) override { Add("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Add("up", d); }
};

// Feeds scripted touches through Input and dispatches each frame, as the interface does.
struct Pad {
    // Declared before the buttons because they keep its address: it exists before them and is
    // destroyed after them. A copied Pad would have buttons that still write to the first one's
    // log.
    std::vector<std::string> log;
    Button left{"left", {0, 0}, {100, 100}, &log};
    Button right{"right", {200, 0}, {300, 100}, &log};
    Button jump{"jump", {1000, 0}, {1100, 100}, &log};
    Input input;
    PointerDispatcher dispatcher;
    // The order is the priority: where targets overlap, the earlier one gets the touch.
    std::vector<PointerTarget*> targets{&left, &right, &jump};
    void Frame(std::vector<InputEvent> events) {
        for (auto& e : events) input.Queue(e);
        // Queued events take effect here, so dispatching before this call would work on the
        // previous frame's pointers.
        input.FrameStart();
        dispatcher.Dispatch(input.Pointers(), targets);
    }
    static InputEvent Touch(InputEvent::Type t, int64_t id, Vector2 p = {}) { return {t, SDL_SCANCODE_UNKNOWN, id, p}; }
};
using T = InputEvent::Type;
}  // namespace

TEST(PointerDispatcher, ATouchThatSlidesOntoAButtonEntersIt) {
    Pad pad;
    pad.Frame({Pad::Touch(T::PointerDown, 1, {50, 50})});
    EXPECT_EQ(pad.log, (std::vector<std::string>{"left:enter:1", "left:down:1"}));
    pad.log.clear();
    // x = 150 is in the gap between the two buttons, so there is an exit and no enter.
    pad.Frame({Pad::Touch(T::PointerMove, 1, {150, 50})});
    EXPECT_EQ(pad.log, (std::vector<std::string>{"left:exit:1"}));
    pad.log.clear();
    pad.Frame({Pad::Touch(T::PointerMove, 1, {250, 50})});
    // Sliding on gives an enter but no down, as the press still belongs to the left button.
    EXPECT_EQ(pad.log, (std::vector<std::string>{"right:enter:1"}));
    pad.log.clear();
    // The lift releases the button it went down on, then leaves the one it is over.
    pad.Frame({Pad::Touch(T::PointerUp, 1, {250, 50})});
    EXPECT_EQ(pad.log, (std::vector<std::string>{"left:up:1", "right:exit:1"}));
}

TEST(PointerDispatcher, SeveralFingersHoldSeveralButtonsAndEachReleasesOnlyItsOwn) {
    Pad pad;
    pad.Frame({Pad::Touch(T::PointerDown, 1, {250, 50}), Pad::Touch(T::PointerDown, 2, {1050, 50})});
    EXPECT_TRUE(pad.dispatcher.IsHovered(&pad.right));
    EXPECT_TRUE(pad.dispatcher.IsHovered(&pad.jump));
    pad.log.clear();
    pad.Frame({Pad::Touch(T::PointerUp, 2, {1050, 50})});
    EXPECT_EQ(pad.log, (std::vector<std::string>{"jump:up:2", "jump:exit:2"}));
    EXPECT_TRUE(pad.dispatcher.IsHovered(&pad.right));
    pad.log.clear();
    // A cancelled touch counts as lifted.
    pad.Frame({Pad::Touch(T::PointerCancel, 1)});
    EXPECT_EQ(pad.log, (std::vector<std::string>{"right:up:1", "right:exit:1"}));
    EXPECT_FALSE(pad.dispatcher.IsHovered(&pad.right));
}

TEST(PointerDispatcher, AQuickTapInOneFrameStillSendsAllFourAndTopmostWins) {
    Pad pad;
    Button overlay{"overlay", {0, 0}, {1280, 720}, &pad.log};
    // Placed at the front to be topmost. The left button also contains (50, 50) and must stay
    // silent.
    pad.targets.insert(pad.targets.begin(), &overlay);
    // The touch is already over when it is dispatched, so no frame ever shows it as held.
    pad.Frame({Pad::Touch(T::PointerDown, 3, {50, 50}), Pad::Touch(T::PointerUp, 3, {50, 50})});
    EXPECT_EQ(pad.log, (std::vector<std::string>{"overlay:enter:3", "overlay:down:3", "overlay:up:3",
                                                 "overlay:exit:3"}));
}

TEST(PointerDispatcher, ATargetThatLeavesTheListIsForgottenQuietly) {
    Pad pad;
    pad.Frame({Pad::Touch(T::PointerDown, 1, {50, 50})});
    pad.log.clear();
    // The left button drops out while it is both hovered and pressed.
    pad.targets = {&pad.right};
    // This round lets the dispatcher notice the change. It sends no up or exit, since a target
    // that has left the list may no longer exist.
    pad.Frame({});
    pad.Frame({Pad::Touch(T::PointerUp, 1, {50, 50})});
    EXPECT_TRUE(pad.log.empty());
    EXPECT_EQ(pad.dispatcher.PressedBy(1), nullptr);
}
