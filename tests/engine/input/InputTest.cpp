/*
 * Feeds hand-made SDL events and a script into Input and checks the key and pointer state that
 * comes out. HandleEvent only queues a change; FrameStart applies what is queued and moves the
 * one-frame states on, so each check of a new state follows a FrameStart. The script test lets a
 * Runtime drive the frames instead, with the Input registered as a system.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/scene/Runtime.hpp"

using namespace engine;

namespace {
SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}
// SDL reports finger positions as fractions of the window, so x and y run from 0 to 1 here.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// SDL_Event is a union, and motion and button events use different members of it, so the fields to
// fill depend on the type.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}
}  // namespace

TEST(Input, KeysAreHeldAndPressedOrReleasedForOneFrame) {
    Input input;
    input.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_TAB));
    EXPECT_FALSE(input.GetKey(SDL_SCANCODE_TAB));  // nothing changes before the frame starts
    input.FrameStart();
    EXPECT_TRUE(input.GetKey(SDL_SCANCODE_TAB));
    EXPECT_TRUE(input.GetKeyDown(SDL_SCANCODE_TAB));
    // Without the repeat check, holding a key would look like pressing it again and again.
    input.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_TAB, 1));  // auto-repeat is no new press
    input.FrameStart();
    EXPECT_TRUE(input.GetKey(SDL_SCANCODE_TAB));
    EXPECT_FALSE(input.GetKeyDown(SDL_SCANCODE_TAB));
    input.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_TAB));
    input.FrameStart();
    EXPECT_FALSE(input.GetKey(SDL_SCANCODE_TAB));
    EXPECT_TRUE(input.GetKeyUp(SDL_SCANCODE_TAB));
    // A frame with no events is enough to end the released state.
    input.FrameStart();
    EXPECT_FALSE(input.GetKeyUp(SDL_SCANCODE_TAB));
    EXPECT_FALSE(input.GetKey(SDL_SCANCODE_UNKNOWN));
}

TEST(Input, FingersAreTrackedByIdInLogicalSpace) {
    Input input;
    input.SetWindowSize(640, 360);
    input.SetWindowToLogical([](int x, int y) { return Vector2{x * 2.0f, y * 2.0f}; });
    input.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    input.HandleEvent(Finger(SDL_FINGERDOWN, 9, 0.25f, 0.25f));
    input.FrameStart();
    ASSERT_EQ(input.TouchCount(), 2);
    const Pointer* a = input.FindPointer(7);
    ASSERT_TRUE(a);
    // Half of 640 x 360 is (320, 180) in window pixels, and the mapping doubles that to (640,
    // 360).
    EXPECT_EQ(a->position, (Vector2{640, 360}));
    EXPECT_EQ(a->phase, PointerPhase::Began);
    EXPECT_TRUE(a->downThisFrame);
    input.HandleEvent(Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f));
    input.FrameStart();
    // Looked up anew after the frame start, because that is where the pointer list changes.
    a = input.FindPointer(7);
    EXPECT_EQ(a->phase, PointerPhase::Moved);
    // The finger went from 0.5 to 0.75 of the width: 480 pixels, doubled to 960, less the former
    // 640.
    EXPECT_EQ(a->delta, (Vector2{320, 0}));
    EXPECT_EQ(input.FindPointer(9)->phase, PointerPhase::Stationary);
    input.HandleEvent(Finger(SDL_FINGERUP, 9, 0.25f, 0.25f));
    input.FrameStart();
    EXPECT_EQ(input.FindPointer(9)->phase, PointerPhase::Ended);  // listed for the frame it ended in
    // An ended touch can still be found, but it no longer counts as a touch.
    EXPECT_EQ(input.TouchCount(), 1);
    input.FrameStart();
    EXPECT_EQ(input.FindPointer(9), nullptr);
}

TEST(Input, MouseLeftButtonIsOneTouchAndTouchMouseEchoesAreIgnored) {
    Input input;
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
    // SDL gives this mouse id to events it makes up from touches. Taking them as well would turn
    // one finger into two pointers.
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
    input.FrameStart();
    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_EQ(input.Pointers()[0].id, Pointer::MOUSE_POINTER_ID);
    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 120, 50));
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 130, 60));
    input.FrameStart();
    // Motion and release fall in the same frame; the release decides the phase and gives the final
    // position.
    EXPECT_EQ(input.Pointers()[0].phase, PointerPhase::Ended);
    EXPECT_EQ(input.Pointers()[0].position, (Vector2{130, 60}));
}

TEST(Input, LosingFocusCancelsEveryTouchAndReleasesKeys) {
    Input input;
    input.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
    input.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
    // The touch and the key must be in effect before focus goes, or there would be nothing to
    // cancel or release.
    input.FrameStart();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.HandleEvent(focus);
    input.FrameStart();
    // Canceled rather than Ended, so a reader can tell an interruption from a real lift.
    EXPECT_EQ(input.FindPointer(1)->phase, PointerPhase::Canceled);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetKey(SDL_SCANCODE_LEFT));
    EXPECT_TRUE(input.GetKeyUp(SDL_SCANCODE_LEFT));
}

TEST(Input, ScriptedChangesArriveAtTheirFixedSteps) {
    Runtime runtime;
    RuntimeScope scope(runtime);
    Input input;
    runtime.AddSystem(&input);
    auto script = InputScript::Parse("0 key down Space\n3 key up Space\n3 touch down 4 10 10\n");
    ASSERT_TRUE(script);
    input.PlayScript(*script);
    std::vector<bool> held;
    std::vector<int> touches;
    // 0.02 s frames: one fixed step each.
    for (int i = 0; i < 5; ++i) {
        runtime.Frame(0.02);
        held.push_back(input.GetKey(SDL_SCANCODE_SPACE));
        touches.push_back(input.TouchCount());
    }
    // The press at step 0 shows in the first frame and the release at step 3 in the fourth, which
    // leaves three held frames. The touch starts in that same fourth frame.
    EXPECT_EQ(held, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(touches, (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_FALSE(input.IsScriptPlaying());
    // The input is declared after the runtime and so is destroyed first; removing it here keeps
    // the runtime from holding a pointer to a dead system.
    runtime.RemoveSystem(&input);
}

TEST(Input, CurrentIsTheNewestLiveInput) {
    Input outer;
    EXPECT_EQ(Input::Current(), &outer);
    {
        Input inner;
        EXPECT_EQ(Input::Current(), &inner);
    }
    // The end of the inner input's life hands the role back to the outer one.
    EXPECT_EQ(Input::Current(), &outer);
}
