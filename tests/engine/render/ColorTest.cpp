/*
 * Checks colour parsing, name lookup and blending arithmetic without a device. Parsing has two
 * routes: TryParseHex reports failure as an empty optional, while FromHex logs the text and falls
 * back to white. Values computed from fractions are compared with a tolerance, while clamped ones
 * must match exactly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HeadlessCanvas.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Color.hpp"

namespace engine::test {
namespace {

struct HexCase {
    const char* text;
    std::optional<Color> expected;
};

TEST(RenderColor, ParsesHexForms) {
    // Short forms double each digit, so the last 8 in #F008 becomes 0x88, or 136/255. A trailing
    // space or a wrong digit count rejects the whole text.
    const HexCase cases[] = {
        {"#FF0000", Color{1, 0, 0, 1}},
        {"#00ff0080", Color{0, 1, 0, 128.0f / 255.0f}},
        {"#336699", Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
        {"336699", Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
        {"#0F0", Color{0, 1, 0, 1}},
        {"#F008", Color{1, 0, 0, 0x88 / 255.0f}},
        {"#GG0000", std::nullopt},
        {"#12345", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
        {"#FF0000 ", std::nullopt},
    };
    for (const HexCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Color> parsed = Color::TryParseHex(c.text);
        // Equal presence is asserted first, so both optionals hold a value when they are
        // dereferenced below.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_COLOR_NEAR(*parsed, *c.expected);
        }
    }
}

TEST(RenderColor, FromHexLogsBadTextAndGivesWhite) {
    Log::CaptureBegin();
    Color color = Color::FromHex("#nothex");
    std::string log = Log::CaptureEnd();
    EXPECT_EQ(color, Color::White());
    EXPECT_NE(log.find("#nothex"), std::string::npos);
}

TEST(RenderColor, NamesAreCaseInsensitive) {
    EXPECT_EQ(Color::FromName("red"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Color::FromName("Yellow"), (Color{1, 1, 0, 1}));
    ASSERT_TRUE(Color::FromName("ORANGE").has_value());
    EXPECT_COLOR_NEAR(*Color::FromName("orange"), (Color{1, 0xA5 / 255.0f, 0, 1}));
    EXPECT_FALSE(Color::FromName("reddish").has_value());
    EXPECT_FALSE(Color::FromName("").has_value());
}

TEST(RenderColor, LerpClampsItsFraction) {
    const Color from{0, 0, 0, 0};
    const Color to{1, 0.5f, 0.25f, 1};
    EXPECT_COLOR_NEAR(Color::Lerp(from, to, 0.5f), (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    // 2 clamps to 1 and -1 to 0, so the end colours come back exactly, not extrapolated.
    EXPECT_EQ(Color::Lerp(from, to, 2.0f), to);
    EXPECT_EQ(Color::Lerp(from, to, -1.0f), from);
}

TEST(RenderColor, WithAlphaKeepsTheColour) {
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f, 1).WithAlpha(0.4f), Color(0.1f, 0.2f, 0.3f, 0.4f));
}

}  // namespace
}  // namespace engine::test
