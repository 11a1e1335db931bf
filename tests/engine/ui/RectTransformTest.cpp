/*
 * Checks how anchors, pivot, size delta and anchored position turn into a rectangle, and how that
 * rectangle maps to local, world and screen coordinates. Layout is run after changes and before
 * sizes and screen points are read. Positions are also written from the other side, through the
 * object's transform, and must come back as a matching anchored position. The same mapping is then
 * tested with a rescaled canvas and with a canvas placed in front of a camera, where world units
 * replace pixels.
 */
#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/draw/Camera2D.hpp"

namespace engine::test {
namespace {

constexpr float EPS = 1e-3f;

// Evaluates the vector expression once and compares both parts within EPS. The do/while makes it a
// single statement. A braced argument containing commas needs parentheses of its own, or the
// preprocessor splits it.
#define EXPECT_VEC_NEAR(actual, ex, ey)      \
    do {                                     \
        const Vector2 v_ = (actual);         \
        EXPECT_NEAR(v_.x, (ex), EPS) << #actual; \
        EXPECT_NEAR(v_.y, (ey), EPS) << #actual; \
    } while (0)

using RectLayout = UiFixture;

// The pivot lands at the anchor point plus the anchored position, and the size is the anchored
// span plus the size delta. For the top left corner: (-200, 100) + (5, -5) = (-195, 95), and the
// centre is 15 further right and down, (-180, 80). For the left column: the height is 200 - 20 =
// 180, and with the pivot at the bottom the whole cut comes off the top.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector2 size;         // expected
    Vector2 localCentre;  // expected centre of the rectangle in the parent (canvas centre at 0, 0)
};

// The parent is a 400 x 200 panel at the canvas centre.
const LayoutCase LAYOUT_CASES[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {50, 40}, {10, 20}},
    {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {380, 190}, {0, 0}},
    {"top left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 30}, {30, 30}, {-200 + 5 + 15, 100 - 5 - 15}},
    {"bottom right corner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {60, 20}, {60, 20}, {200 - 30, -100 + 10}},
    {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {400, 40}, {0, 100 - 20}},
    {"left column, pivot low", {0, 0}, {0, 1}, {0, 0}, {10, 0}, {80, -20}, {80, 180}, {-200 + 10 + 40, -100 + 90}},
};

TEST_F(RectLayout, AnchorsPivotAndSizeGiveTheRectangle) {
    Object* panel = Element("panel", {0, 0}, {400, 200});
    for (const LayoutCase& c : LAYOUT_CASES) {
        SCOPED_TRACE(c.name);
        Object* o = m_rt.runtime.CreateObject(c.name, panel);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        m_ui->Layout();
        EXPECT_VEC_NEAR(rt->GetSize(), c.size.x, c.size.y);
        // The rectangle is relative to the pivot, so adding the pivot's local position gives the
        // centre in the parent. The panel sits at the canvas centre, so the same numbers serve as
        // canvas coordinates in the screen check.
        const RectF r = rt->GetRect();
        const Vector3 pivotAt = o->GetTransform().GetLocalPosition();
        EXPECT_VEC_NEAR((Vector2{pivotAt.x + r.x + r.w * 0.5f, pivotAt.y + r.y + r.h * 0.5f}), c.localCentre.x,
                        c.localCentre.y);
        // On the screen: the canvas centre is (640, 360), y down.
        EXPECT_VEC_NEAR(rt->LocalToScreen({r.x, r.y + r.h}), 640 + c.localCentre.x - c.size.x * 0.5f,
                        360 - c.localCentre.y - c.size.y * 0.5f);
    }
}

TEST_F(RectLayout, TransformWritesMoveTheAnchoredPosition) {
    Object* o = Element("icon", {0, 0}, {20, 20});
    auto* rt = o->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});  // bottom left of the canvas; the anchored position stays
    EXPECT_VEC_NEAR(rt->GetAnchoredPosition(), 0, 0);
    // The anchor is now half the 1280 width left of the centre. The local position is expected to
    // be up to date without a Layout call.
    EXPECT_NEAR(o->GetTransform().GetLocalPosition().x, -640, EPS);

    // The anchor is at (-640, -360), so the anchored position becomes (-600 + 640, -300 + 360) =
    // (40, 60).
    o->GetTransform().SetLocalPosition({-600, -300, 0});  // as a tween would
    EXPECT_VEC_NEAR(rt->GetAnchoredPosition(), 40, 60);

    o->GetTransform().SetPosition({100, 50, 0});  // world of an overlay: pixels from the bottom left
    m_ui->Layout();
    EXPECT_VEC_NEAR(rt->GetAnchoredPosition(), 100, 50);
    EXPECT_VEC_NEAR(rt->LocalToScreen({0, 0}), 100, 720 - 50);
}

TEST_F(RectLayout, AnchoredElementsFollowTheCanvasSize) {
    Object* o = Element("corner", {-10, -10}, {20, 20});
    auto* rt = o->GetComponent<RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});
    m_ui->Layout();
    EXPECT_VEC_NEAR(rt->LocalToScreen({0, 0}), 1280 - 10, 10);
    m_canvas->m_referenceResolution = {640, 360};  // twice the scale: canvas units are 2 pixels
    m_ui->Layout();
    // 1280 / 640 = 2, so the offset of 10 units from the corner now covers 20 pixels while the
    // anchored position itself stays.
    EXPECT_NEAR(m_canvas->GetScaleFactor(), 2, EPS);
    EXPECT_VEC_NEAR(m_canvas->GetCanvasSize(), 640, 360);
    EXPECT_VEC_NEAR(rt->LocalToScreen({0, 0}), 1280 - 20, 20);
    EXPECT_VEC_NEAR(rt->GetAnchoredPosition(), -10, -10);
}

TEST_F(RectLayout, CameraCanvasElementsSitAtTheWorldPointTheyCover) {
    Object* camObject = m_rt.runtime.CreateObject("camera");
    camObject->GetTransform().SetPosition({10, 5, 0});
    auto* camera = camObject->AddComponent<Camera2D>();
    // The size is half the view's height, so 720 pixels show 10 units.
    camera->SetOrthographicSize(5);  // 72 pixels a unit
    m_canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    m_canvas->SetWorldCamera(camera);
    Object* icon = Element("icon", {144, -72}, {10, 10});
    m_ui->Layout();
    ASSERT_TRUE(m_canvas->IsInCameraSpace());
    // The icon is (144, -72) / 72 = (2, -1) units from the camera at (10, 5), which gives (12, 4).
    const Vector3 world = icon->GetTransform().GetPosition();
    EXPECT_NEAR(world.x, 12, EPS);
    EXPECT_NEAR(world.y, 4, EPS);
    EXPECT_VEC_NEAR(icon->GetComponent<RectTransform>()->LocalToScreen({0, 0}), camera->WorldToScreen({12, 4}).x,
                    camera->WorldToScreen({12, 4}).y);

    // Placing an element at a world point puts it over that point on the screen.
    icon->GetTransform().SetPosition({7, 6, 0});
    m_ui->Layout();
    const Vector2 screen = camera->WorldToScreen({7, 6});
    EXPECT_VEC_NEAR(icon->GetComponent<RectTransform>()->LocalToScreen({0, 0}), screen.x, screen.y);
    // (7, 6) is 3 units left of the camera and 1 above it, at 72 canvas units each.
    EXPECT_VEC_NEAR(icon->GetComponent<RectTransform>()->GetAnchoredPosition(), -3 * 72.0f, 72.0f);

    // The canvas follows the camera.
    camObject->GetTransform().SetPosition({20, 5, 0});
    m_ui->Layout();
    // The camera moved 10 units to the right and the icon keeps its place on the canvas, so its
    // world x goes from 7 to 17.
    EXPECT_NEAR(icon->GetTransform().GetPosition().x, 17, EPS);
}

}  // namespace
}  // namespace engine::test
