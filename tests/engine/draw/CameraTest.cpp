/*
 * Checks how a 2D camera maps between world units and a 1280 x 720 screen, and which camera counts
 * as the main one. The mapping cases place a camera through its object's transform, project a
 * point and bring it back. The remaining tests change enabled and active flags, or the
 * orthographic size, and watch the selection, the scale and the log. Each test has its own runtime
 * fixture, so cameras do not leak from one to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw/Camera2D.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/SceneFixture.hpp"

namespace engine::test {
namespace {

struct CameraCase {
    Vector3 position;
    float rotation;
    float size;
    Vector2 world;
    Vector2 screen;
};

class DrawCamera : public ::testing::TestWithParam<CameraCase> {
protected:
    Camera2D* Make(const CameraCase& c) {
        Object* o = m_rt.runtime.CreateObject("Camera");
        o->GetTransform().SetPosition(c.position);
        o->GetTransform().SetRotation(c.rotation);
        Camera2D* camera = o->AddComponent<Camera2D>();
        camera->SetOrthographicSize(c.size);
        return camera;
    }
    RuntimeFixture m_rt;
};

// Traced for the moved case: the point (3, 2) less the camera's (2, 1) is (1, 1), times 72 pixels,
// from the centre (640, 360). Screen y grows downwards, so the result is (640 + 72, 360 - 72) =
// (712, 288).
TEST_P(DrawCamera, MapsWorldToScreenAndBack) {
    const CameraCase& c = GetParam();
    Camera2D* camera = Make(c);
    const Vector2 screen = camera->WorldToScreen(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
    const Vector3 back = camera->ScreenToWorld(screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    // The camera sits at z -10, yet the returned point lies exactly on the z = 0 plane.
    EXPECT_EQ(back.z, 0.0f);
}

// Half height 5 over 720 pixels: 72 pixels a unit; the view is 16:9, so 8.889 units to a side.
INSTANTIATE_TEST_SUITE_P(DrawCases, DrawCamera,
                         ::testing::Values(CameraCase{{0, 0, -10}, 0, 5, {0, 0}, {640, 360}},
                                           CameraCase{{0, 0, -10}, 0, 5, {0, 5}, {640, 0}},          // top edge
                                           CameraCase{{0, 0, -10}, 0, 5, {0, -5}, {640, 720}},       // bottom edge
                                           CameraCase{{0, 0, -10}, 0, 5, {80.0f / 9, 0}, {1280, 360}},  // right edge
                                           CameraCase{{2, 1, -10}, 0, 5, {3, 2}, {712, 288}},        // moved
                                           CameraCase{{0, 0, -10}, 0, 2.5f, {1, 1}, {784, 216}},     // zoomed in
                                           // Turned a quarter counter-clockwise: world up points right on screen.
                                           CameraCase{{0, 0, -10}, 90, 5, {0, 1}, {712, 360}},
                                           CameraCase{{1, -1, -10}, 45, 4, {1, -1}, {640, 360}}));

TEST(DrawCameraMain, IsTheFirstActiveEnabledCameraOfTheActiveScene) {
    RuntimeFixture rt;
    EXPECT_EQ(Camera2D::Main(), nullptr);
    Object* a = rt.runtime.CreateObject("A");
    Camera2D* first = a->AddComponent<Camera2D>();
    Camera2D* second = rt.runtime.CreateObject("B")->AddComponent<Camera2D>();
    EXPECT_EQ(Camera2D::Main(), first);
    // Disabling the component and deactivating its object are separate switches, and either one
    // takes the camera out of the choice. Re-enabling the first camera below makes sure the second
    // switch is tested by itself.
    first->SetEnabled(false);
    EXPECT_EQ(Camera2D::Main(), second);
    first->SetEnabled(true);
    a->SetActive(false);
    EXPECT_EQ(Camera2D::Main(rt.runtime), second);
    second->GetObject().SetActive(false);
    EXPECT_EQ(Camera2D::Main(), nullptr);
}

TEST(DrawCameraMain, ABadSizeIsLoggedOnceAndClamped) {
    RuntimeFixture rt;
    Camera2D* camera = rt.runtime.CreateObject("Camera")->AddComponent<Camera2D>();
    // NAN needs its own case because it compares false with everything, so a plain "size <= 0"
    // test lets it through.
    for (float bad : {0.0f, -3.0f, NAN}) {
        camera->SetOrthographicSize(bad);
        EXPECT_TRUE(std::isfinite(camera->PixelsPerUnit()));
        EXPECT_GT(camera->PixelsPerUnit(), 0.0f);
    }
    Log::CaptureBegin();
    camera->SetOrthographicSize(-1);
    camera->WorldToScreen({1, 1});
    camera->WorldToScreen({2, 2});
    const std::string log = Log::CaptureEnd();
    EXPECT_EQ(log.find("orthographic size"), std::string::npos);  // said once already, above
    // A new camera logs again, so the once-only rule is kept per camera, not for the whole
    // program.
    Camera2D* fresh = rt.runtime.CreateObject("Fresh")->AddComponent<Camera2D>();
    fresh->SetOrthographicSize(0);
    // Capture starts after the size is set, so the expected line has to come from using the size,
    // not from setting it.
    Log::CaptureBegin();
    fresh->PixelsPerUnit();
    EXPECT_NE(Log::CaptureEnd().find("orthographic size 0"), std::string::npos);
}

TEST(DrawCameraMain, HalfExtentsFollowTheSize) {
    RuntimeFixture rt;
    Camera2D* camera = rt.runtime.CreateObject("Camera")->AddComponent<Camera2D>();
    // The view is 8.4375 units high, which makes 720 / 8.4375 = 85.33 pixels a unit and a half
    // width of 7.5.
    camera->SetOrthographicSize(4.21875f);
    EXPECT_FLOAT_EQ(camera->HalfExtents().y, 4.21875f);
    EXPECT_FLOAT_EQ(camera->HalfExtents().x, 4.21875f * 16 / 9);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 720 / (2 * 4.21875f));
}

}  // namespace
}  // namespace engine::test
