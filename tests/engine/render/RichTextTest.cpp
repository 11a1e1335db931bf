/*
 * Checks RichText::Parse by comparing the runs it returns, each a piece of text with its colour,
 * with the runs a table expects. The table test parses with opaque white as the base colour, so
 * text outside a recognised tag comes back as BASE. The second test parses with a half-transparent
 * base, to check how a tag's alpha and the base's alpha combine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RichText.hpp"

namespace engine::test {
namespace {

constexpr Color BASE{1, 1, 1, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color CYAN{0, 1, 1, 1};
constexpr Color GREEN_HEX{0, 1, 0, 1};

struct ParseCase {
    const char* name;
    const char* text;
    // Runs in text order. Comparing the whole vector checks how the text is split as well as its
    // colours.
    std::vector<TextRun> expected;
};

TEST(RenderRichText, ParsesColourTags) {
    const ParseCase cases[] = {
        {"plain", "hello", {{"hello", BASE}}},
        {"empty", "", {}},
        {"quoted name, closed", "<color=\"red\">A</color>B", {{"A", RED}, {"B", BASE}}},
        {"bare name", "<color=red>A</color>", {{"A", RED}}},
        {"single quotes", "<color='blue'>A", {{"A", BLUE}}},
        {"unclosed runs to the end", "x<color=red>A and more", {{"x", BASE}, {"A and more", RED}}},
        {"hex value", "<color=#00FF00>G</color>", {{"G", GREEN_HEX}}},
        {"quoted hex value", "<color=\"#0000FF\">B", {{"B", BLUE}}},
        {"shorthand hex", "Switch to <#00FFFF>Blue", {{"Switch to ", BASE}, {"Blue", CYAN}}},
        {"shorthand closed", "<#00FFFF>Blue</color>!", {{"Blue", CYAN}, {"!", BASE}}},
        {"nested", "<color=red>a<color=blue>b</color>c</color>d", {{"a", RED}, {"b", BLUE}, {"c", RED}, {"d", BASE}}},
        {"tag name case", "<COLOR=Red>A</Color>", {{"A", RED}}},
        {"unknown tag kept", "<b>bold</b>", {{"<b>bold</b>", BASE}}},
        {"unknown colour kept", "<color=reddish>x", {{"<color=reddish>x", BASE}}},
        {"bad hex kept", "<#12>x", {{"<#12>x", BASE}}},
        {"unbalanced quote kept", "<color=\"red>x", {{"<color=\"red>x", BASE}}},
        {"stray close dropped", "a</color>b", {{"ab", BASE}}},
        {"lone angle bracket", "a < b", {{"a < b", BASE}}},
        {"unterminated tag", "a <color=red", {{"a <color=red", BASE}}},
        {"same colours merge", "<color=red>a</color><color=red>b", {{"ab", RED}}},
        {"empty run skipped", "<color=red></color>x", {{"x", BASE}}},
    };
    for (const ParseCase& c : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the trace is what tells which row
        // failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RichText::Parse(c.text, BASE), c.expected);
    }
}

TEST(RenderRichText, TagColoursTakeTheBaseAlpha) {
    const Color faded{1, 1, 1, 0.5f};
    std::vector<TextRun> runs = RichText::Parse("a<color=#FF000080>b", faded);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, faded);
    // The tag's alpha is hex 80, or 128 of 255, about 0.502. Multiplied by the base alpha of 0.5
    // it gives about 0.251, while the red channel stays at the tag's full 1.
    EXPECT_FLOAT_EQ(runs[1].color.a, 0.5f * 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(runs[1].color.r, 1.0f);
}

}  // namespace
}  // namespace engine::test
