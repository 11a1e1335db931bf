/*
 * Turns replay text into input events sorted by step, and checks that a bad line is refused with
 * its number and a reason. Parse gives a script whose Entries carry the step, the source line and
 * the event, or an empty result if a line is wrong. The error list is an optional extra argument,
 * filled with one message for the single bad line in each case here.
 */
#include <gtest/gtest.h>

#include "engine/input/InputScript.hpp"

using namespace engine;

TEST(InputScript, ParsesEveryKindOfLine) {
    auto script = InputScript::Parse(
        "# a replay\n"
        "\n"
        "50 key up Right   # release\n"
        "0 key down Right\n"
        "60 touch down 1 640 360\n"
        "61 touch move 1 700.5 360\n"
        "70 touch up 1\n"
        "71 touch up 2 10 20\n"
        "72 touch cancel 3\r\n");
    ASSERT_TRUE(script);
    const auto& e = script->Entries();
    // Nine lines of text, of which the comment and the blank line give no entry.
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[0].step, 0);  // ordered by step
    EXPECT_EQ(e[0].event.type, InputEvent::Type::KeyDown);
    EXPECT_EQ(e[0].event.key, SDL_SCANCODE_RIGHT);
    // Skipped lines still count, so the number matches what an editor shows.
    EXPECT_EQ(e[0].line, 4);
    EXPECT_EQ(e[1].event.type, InputEvent::Type::KeyUp);
    EXPECT_EQ(e[2].event.type, InputEvent::Type::PointerDown);
    EXPECT_EQ(e[2].event.pointerId, 1);
    EXPECT_EQ(e[2].event.position, (Vector2{640, 360}));
    EXPECT_FLOAT_EQ(e[3].event.position.x, 700.5f);
    EXPECT_EQ(e[4].event.type, InputEvent::Type::PointerUp);
    // A lift may leave out its position, and the flag tells that apart from a lift at (0, 0).
    EXPECT_FALSE(e[4].event.hasPosition);
    EXPECT_TRUE(e[5].event.hasPosition);
    // This line ends in a carriage return as well as a newline, so Windows line endings are
    // accepted too.
    EXPECT_EQ(e[6].event.type, InputEvent::Type::PointerCancel);
}

// Sorting by step has to be stable: if equal steps could swap, Left might be released before it
// was pressed and then stay held.
TEST(InputScript, SameStepKeepsFileOrder) {
    auto script = InputScript::Parse("5 key down Left\n5 key up Left\n5 key down Tab\n");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->Entries()[0].event.type, InputEvent::Type::KeyDown);
    EXPECT_EQ(script->Entries()[1].event.type, InputEvent::Type::KeyUp);
    EXPECT_EQ(script->Entries()[2].event.key, SDL_SCANCODE_TAB);
}

TEST(InputScript, RejectsBadLinesNamingTheLine) {
    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"x key down Right", "not a step number"},
        {"-3 key down Right", "not a step number"},
        {"4 key down Rihgt", "unknown key name \"Rihgt\""},
        {"4 key press Right", "key takes down or up"},
        {"4 key down", "expected"},
        {"4 mouse down 1 2 3", "expected key or touch"},
        {"4 touch down 1 5", "needs <id> <x> <y>"},
        {"4 touch move one 5 5", "needs a touch id"},
        {"4 touch down 1 a 5", "two numbers"},
        {"4 touch cancel 1 5 5", "unexpected words"},
        {"4 touch tap 1", "touch takes down, move, up or cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> errors;
        // The bad line comes third, after a good line and a comment, so the number in the message
        // must count both.
        auto script = InputScript::Parse(std::string("0 key down Left\n# fine\n") + c.line + "\n", &errors);
        // One bad line discards the whole script, including the good line before it.
        EXPECT_FALSE(script);
        ASSERT_EQ(errors.size(), 1u);
        // A search from position 0 that must match at 0 is a test for how the message starts.
        EXPECT_EQ(errors[0].rfind("line 3: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
    }
}

TEST(InputScript, MissingFileIsLoggedAndPlaysNothing) {
    EXPECT_FALSE(InputScript::Load("/nonexistent/replay.txt"));
}
