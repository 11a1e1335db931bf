/*
 * Draws the interface on a headless device and reads pixels back to check fills, textures, text
 * and drawing order. Points are given in canvas units and converted to screen pixels, so the
 * expectations read like the layout. Flat colours are compared at single points, while text is
 * judged by counting pixels of a colour in a region, which leaves room for the exact glyph shapes.
 * Some text tests draw nothing and use the device's painter just to measure. The animation test
 * advances frames and then draws the result once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <memory>
#include <vector>

#include "../render/HeadlessCanvas.hpp"
#include "UiFixture.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/ImageAnimator.hpp"
#include "engine/ui/Label.hpp"

namespace engine::test {
namespace {

constexpr Color BLACK{0, 0, 0, 1};
constexpr Color RED{1, 0, 0, 1};

// The interface drawn on a headless 1280 x 720 device over black.
class UiDraw : public UiFixture {
protected:
    // Made here and not in a constructor, because a fatal assertion needs a function that returns
    // void. A failure here keeps the test body from running without a device.
    void SetUp() override {
        m_device = RenderDevice::CreateHeadless(1280, 720);
        ASSERT_NE(m_device, nullptr);
    }
    // Each call starts by clearing to black, so a test can render repeatedly and nothing of the
    // earlier picture remains.
    void Render() {
        m_device->BeginFrame(BLACK);
        m_ui->Draw(m_device->GetPainter());
    }
    Color At(Vector2 canvasPoint) {
        const Vector2 s = Screen(canvasPoint);
        return m_device->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // The corners may come in any order, since canvas y runs up and screen y down. The right and
    // bottom edges are excluded.
    int CountNear(const Color& color, Vector2 fromCanvas, Vector2 toCanvas) {
        const Vector2 a = Screen(fromCanvas), b = Screen(toCanvas);
        int count = 0;
        for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x)); ++x) {
                const Color c = m_device->ReadPixel(x, y);
                // The differences of the three colour channels are summed and alpha is ignored.
                // The small limit drops the blended pixels at glyph edges, and the comparison adds
                // 1 or 0 to the count.
                count += std::fabs(c.r - color.r) + std::fabs(c.g - color.g) + std::fabs(c.b - color.b) < 0.15f;
            }
        return count;
    }

    std::unique_ptr<RenderDevice> m_device;
};

// The origin picks the starting side: 0 is left or bottom and 1 right or top for the straight
// fills, while 2 is the top for the radial one. A left quarter covers x -100..-50, so -60 is
// filled and -40 is empty. The top fifth is 20 rows, from screen y 310 to 329, so the point at y =
// 30, which is row 330, is the first one outside.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<Vector2> filled;  // canvas points; the image spans x -100..100, y -50..50
    std::vector<Vector2> empty;
};

TEST_F(UiDraw, FillAmountShowsPartOfTheImage) {
    const FillCase cases[] = {
        {"left quarter", FillMethod::Horizontal, 0, true, 0.25f, {{-90, 0}, {-60, 40}}, {{-40, 0}, {90, 0}}},
        {"right quarter", FillMethod::Horizontal, 1, true, 0.25f, {{90, 0}}, {{40, 0}, {-90, 0}}},
        {"bottom half", FillMethod::Vertical, 0, true, 0.5f, {{0, -25}, {90, -45}}, {{0, 25}}},
        {"top fifth", FillMethod::Vertical, 1, true, 0.2f, {{0, 45}}, {{0, 30}, {0, -40}}},
        {"clockwise from the top, half", FillMethod::Radial, 2, true, 0.5f, {{60, 30}, {60, -30}}, {{-60, 30}, {-60, -30}}},
        {"anticlockwise from the top, quarter", FillMethod::Radial, 2, false, 0.25f, {{-60, 30}},
         {{60, 30}, {-60, -30}, {60, -30}}},
        {"nothing", FillMethod::Horizontal, 0, true, 0, {}, {{0, 0}, {-90, 0}}},
        {"everything", FillMethod::Radial, 0, true, 1, {{-90, -40}, {90, 40}}, {}},
    };
    Object* o = Box("bar", {0, 0}, {200, 100});
    auto* image = o->GetComponent<Image>();
    UiSprite red;
    red.color = RED;
    image->SetSprite(red);
    for (const FillCase& c : cases) {
        // One image serves all the rows, so each row sets all four fill properties and inherits
        // none from the row before.
        SCOPED_TRACE(c.name);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        Render();
        for (Vector2 p : c.filled) EXPECT_COLOR_NEAR(At(p), RED) << p.x << ", " << p.y;
        for (Vector2 p : c.empty) EXPECT_COLOR_NEAR(At(p), BLACK) << p.x << ", " << p.y;
        EXPECT_COLOR_NEAR(At({0, 80}), BLACK);  // nothing outside the rectangle
    }
}

TEST_F(UiDraw, TexturesFillByTheirOwnPartAndGiveTheNativeSize) {
    // 8 x 4 pixels: green on the left half, blue on the right.
    std::vector<std::uint8_t> pixels;
    // Four bytes a pixel, row by row, in the order red, green, blue, alpha.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) pixels.insert(pixels.end(), {0, std::uint8_t(x < 4 ? 255 : 0), std::uint8_t(x < 4 ? 0 : 255), 255});
    std::shared_ptr<const Texture> texture = Texture::FromPixels(*m_device, 8, 4, pixels);
    Object* o = Box("avatar", {0, 0}, {10, 10});
    auto* image = o->GetComponent<Image>();
    image->SetTexture(texture);
    // Replaces the 10 x 10 size with the texture's own 8 x 4 pixels.
    image->SetNativeSize();
    EXPECT_FLOAT_EQ(o->GetComponent<RectTransform>()->GetSize().x, 8);
    EXPECT_FLOAT_EQ(o->GetComponent<RectTransform>()->GetSize().y, 4);

    o->GetComponent<RectTransform>()->SetSize({200, 100});
    image->SetFillMethod(FillMethod::Horizontal);
    // Half of 200 leaves x -100..0 visible, which shows green at -60. The blue side at 60 has to
    // stay black.
    image->SetFillAmount(0.5f);
    Render();
    EXPECT_COLOR_NEAR(At({-60, 0}), (Color{0, 1, 0, 1}));
    EXPECT_COLOR_NEAR(At({60, 0}), BLACK);
}

TEST_F(UiDraw, ARichTextLabelDrawsItsTagColours) {
    Object* o = Element("hint", {0, 0}, {900, 120});
    auto* label = o->AddComponent<Label>();
    label->SetFontSize(64);
    label->SetBold(true);
    label->SetColor(Color::White());
    // One tag names its colour and the other gives it in hex. The text is centred, so red falls to
    // the left, the plain letters around the middle and cyan to the right.
    label->SetText("<color=\"red\">MMMM</color>MM<#00FFFF>MMMM");  // the last tag is left open
    Render();
    const Color cyan{0, 1, 1, 1};
    const int redLeft = CountNear(RED, {-450, 60}, {0, -60});
    const int cyanRight = CountNear(cyan, {0, 60}, {450, -60});
    EXPECT_GT(redLeft, 200);
    EXPECT_GT(cyanRight, 200);
    // The outer regions must be free of the other tag's colour, which shows that each tag colours
    // just its own letters.
    EXPECT_EQ(CountNear(cyan, {-450, 60}, {-100, -60}), 0);
    EXPECT_EQ(CountNear(RED, {100, 60}, {450, -60}), 0);
    EXPECT_GT(CountNear(Color::White(), {-80, 60}, {80, -60}), 50);  // the plain part keeps the label colour
}

TEST_F(UiDraw, LabelsAlignInsideTheirRectangle) {
    Object* o = Element("title", {0, 0}, {600, 300});
    auto* label = o->AddComponent<Label>();
    label->SetText("TOP LEFT");
    label->SetFontSize(40);
    label->SetAlignment(HAlign::Left);
    label->SetVerticalAlignment(VAlign::Top);
    Render();
    const Color white = Color::White();
    // The text has to be within the top 50 units at the left, with nothing in the lower half or
    // right of x = 50.
    EXPECT_GT(CountNear(white, {-300, 150}, {-100, 100}), 50);
    EXPECT_EQ(CountNear(white, {-300, 0}, {300, -150}), 0);
    EXPECT_EQ(CountNear(white, {50, 150}, {300, 0}), 0);
    label->SetAlignment(HAlign::Right);
    label->SetVerticalAlignment(VAlign::Bottom);
    Render();
    EXPECT_GT(CountNear(white, {100, -100}, {300, -150}), 50);
    EXPECT_EQ(CountNear(white, {-300, 150}, {300, 0}), 0);
}

TEST_F(UiDraw, BestFitShrinksTextIntoItsRectangle) {
    Object* o = Element("title", {0, 0}, {100, 40});
    auto* label = o->AddComponent<Label>();
    label->SetText("A LONG TITLE");
    label->SetFontSize(40);
    // At size 40 the title is wider than 100 units, so the fitted size must come out smaller, but
    // not below the label's minimum.
    label->m_bestFit = true;
    const float fitted = label->FittedSize(m_device->GetPainter(), o->GetComponent<RectTransform>()->GetRect());
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, label->m_minFontSize);
    const TextStyle style = label->StyleAt(fitted);
    // Measured with the style of the fitted size; the extra unit allows for rounding in the
    // measurement.
    EXPECT_LE(m_device->GetPainter().MeasureRichText(label->GetText(), style).width, 100 + 1);
}

TEST_F(UiDraw, WrapBreaksLongLinesAtSpacesToTheRectangleWidth) {
    Object* o = Element("story", {0, 0}, {200, 120});
    auto* label = o->AddComponent<Label>();
    label->SetFontSize(30);
    label->SetText("one two three four five six\nseven");
    Painter& painter = m_device->GetPainter();
    EXPECT_EQ(label->LaidOut(painter, 200), label->GetText()) << "without m_wrap the text is kept";

    label->m_wrap = true;
    const std::string laid = label->LaidOut(painter, 200);
    // Wrapping turns spaces into line breaks and neither adds nor drops characters, so turning the
    // breaks back into spaces must give the original words.
    std::string joined = laid;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_EQ(joined, "one two three four five six seven") << laid;
    // One break comes from the text itself, so more than one proves that wrapping added some.
    EXPECT_GT(std::count(laid.begin(), laid.end(), '\n'), 1) << laid;
    EXPECT_EQ(laid.substr(laid.rfind('\n') + 1), "seven") << "a line break of the text stays";
    const TextStyle style = label->StyleAt(30);
    size_t start = 0;
    while (start < laid.size()) {
        // When no break is left, find returns npos and the minimum gives the end of the text. The
        // start then moves past the end and the loop finishes.
        const size_t end = std::min(laid.find('\n', start), laid.size());
        EXPECT_LE(painter.MeasureRichText(laid.substr(start, end - start), style).width, 200 + 1) << laid;
        start = end + 1;
    }

    label->SetText("unbreakablewordthatiswiderthantherectangle ok");
    // A word wider than the rectangle is not split: it keeps a line to itself and sticks out, and
    // the next word starts a new line.
    EXPECT_EQ(label->LaidOut(painter, 200), "unbreakablewordthatiswiderthantherectangle\nok");
}

TEST_F(UiDraw, LaterSiblingsDrawOverEarlierOnesAndSortedCanvasesOverBoth) {
    Object* a = Box("a", {0, 0}, {100, 100});
    Object* b = Box("b", {0, 0}, {100, 100});
    UiSprite look;
    look.color = RED;
    a->GetComponent<Image>()->SetSprite(look);
    look.color = {0, 0, 1, 1};
    b->GetComponent<Image>()->SetSprite(look);
    Render();
    // Both boxes cover the same spot, and b was created second, so its blue hides the red.
    EXPECT_COLOR_NEAR(At({0, 0}), (Color{0, 0, 1, 1}));
    // A canvas of its own with a higher sorting order lifts a above b, although the sibling order
    // stays the same.
    auto* nested = a->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    Render();
    EXPECT_COLOR_NEAR(At({0, 0}), RED);
}

TEST_F(UiDraw, AnImageAnimatorLoopsItsFrames) {
    Object* o = Box("glow", {0, 0}, {100, 100});
    // The box already has an Image, and the animator shows each frame by changing that Image's
    // sprite.
    auto* animator = o->AddComponent<ImageAnimator>();
    std::vector<UiSprite> frames(3);
    frames[0].color = RED;
    frames[1].color = {0, 1, 0, 1};
    frames[2].color = {0, 0, 1, 1};
    animator->SetFrames(frames);
    animator->m_frameRate = 10;
    animator->Play();
    auto colour = [&] { return o->GetComponent<Image>()->GetSprite().color; };
    EXPECT_EQ(colour(), RED);
    // Three frames at 10 a second make a loop of 0.3 s. At 0.1167 s the second frame is showing.
    Frame(7);  // 0.1167 s
    EXPECT_EQ(animator->GetFrame(), 1);
    // Counted from the start: 19 steps in all, 0.0167 s into the second round.
    Frame(12);  // 0.3167 s: round the loop again
    EXPECT_EQ(animator->GetFrame(), 0);
    EXPECT_EQ(colour(), RED);
    // Goes on to 0.4167 s, where the green frame is due, so the red seen after Stop shows that
    // stopping returns to the first frame.
    Frame(6);
    animator->Stop();
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(colour(), RED);
    Render();
    EXPECT_COLOR_NEAR(At({0, 0}), RED);
}

}  // namespace
}  // namespace engine::test
