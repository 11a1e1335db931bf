/*
 * Checks the camera in two layers. The first tests call the static aiming functions directly with
 * plain numbers, covering the height band, the limits and the smoothing. The CameraTest fixture
 * then wakes a real camera in the stepped world and drives it through GameController's events, as
 * the game does, to see zooming, following, finishing and shaking work over time.
 */
#include <cfloat>

#include "BallFixture.hpp"
#include "ball/CameraMovement.hpp"
#include "engine/draw/Camera2D.hpp"

namespace velspan::testing {
namespace {

// The camera aims one unit above a remembered height, and that height changes only when the ball
// drops below it or rises four units or more above it. From a height of 0, a ball at 3.99 leaves
// the aim at 1, while a ball at 4 makes the height 4 and the aim 5. The height is passed by
// reference, so each case checks both results.
TEST(CameraAimTest, VerticalBandTable) {
    struct Case {
        float py, targetY, newTargetY, y;
    } cases[] = {{0.5f, 0, 0, 1}, {3.99f, 0, 0, 1}, {4, 0, 4, 5}, {-0.1f, 0, -0.1f, 0.9f}, {7, 6, 6, 7}};
    for (const Case& c : cases) {
        float t = c.targetY;
        EXPECT_FLOAT_EQ(CameraMovement::VerticalTarget(c.py, t, -FLT_MAX, FLT_MAX), c.y) << c.py;
        EXPECT_FLOAT_EQ(t, c.newTargetY) << c.py;
    }
    float t = 0;
    EXPECT_FLOAT_EQ(CameraMovement::VerticalTarget(0, t, -FLT_MAX, 0.5f), 0.5f);  // above the top limit
    EXPECT_FLOAT_EQ(CameraMovement::VerticalTarget(0, t, 3, FLT_MAX), 3);         // below the bottom one
    // Crossed limits: the upper one is tested first.
    EXPECT_FLOAT_EQ(CameraMovement::VerticalTarget(0, t, 5, 2), 5);
    // The ball at 6 is more than 4 above the remembered 0, so the aim becomes 7. That is over the
    // upper limit of 2, which wins before the lower limit of 5 is looked at.
    EXPECT_FLOAT_EQ(CameraMovement::VerticalTarget(6, t, 5, 2), 2);
}

TEST(CameraAimTest, HorizontalClampTestsTheLeftLimitFirst) {
    EXPECT_FLOAT_EQ(CameraMovement::HorizontalTarget(3, -FLT_MAX, FLT_MAX), 3);
    EXPECT_FLOAT_EQ(CameraMovement::HorizontalTarget(-9, -4, 4), -4);
    EXPECT_FLOAT_EQ(CameraMovement::HorizontalTarget(9, -4, 4), 4);
    EXPECT_FLOAT_EQ(CameraMovement::HorizontalTarget(0, 2, -2), 2);   // crossed, left of both
    EXPECT_FLOAT_EQ(CameraMovement::HorizontalTarget(5, 2, -2), -2);  // crossed, right of the left one
}

TEST(CameraAimTest, SmoothDampApproachesWithoutOvershootAndStandsStillWithoutTime) {
    engine::Vector3 v{};
    engine::Vector3 p{0, 0, -10};
    // A step of no time must return the position unchanged, as it would on a paused frame.
    EXPECT_EQ(CameraMovement::SmoothDamp(p, {10, 0, -10}, v, 0.3f, 0), p);
    float last = 0;
    // The same v goes into every call because it carries the speed between frames. The 120 calls
    // cover 2 s, and x must neither fall back nor pass 10 on the way.
    for (int i = 0; i < 120; ++i) {
        p = CameraMovement::SmoothDamp(p, {10, 0, -10}, v, 0.3f, 1 / 60.0f);
        EXPECT_GE(p.x, last);
        EXPECT_LE(p.x, 10);
        last = p.x;
    }
    EXPECT_NEAR(p.x, 10, 0.05);
    // One frame from rest, by the formula: omega = 6.667, x = 0.1111.
    engine::Vector3 v1{};
    // Here 2 / 0.3 = 6.667 and 6.667 / 60 = 0.1111. Starting from rest, the first frame covers
    // only about half a percent of the way.
    const engine::Vector3 one = CameraMovement::SmoothDamp({0, 0, 0}, {1, 0, 0}, v1, 0.3f, 1 / 60.0f);
    EXPECT_NEAR(one.x, 0.00564, 0.0002);
}

class CameraTest : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        engine::Object* bg = Runtime().CreateObject("Background");
        engine::Object* o = Runtime().CreateObject("Main Camera");
        o->SetActive(false);  // wakes with its fields set, as from scene data
        o->GetTransform().SetPosition({0, 0, -10});
        // Half the view's height. At 1280 by 720 the half width is 4.21875 x 16 / 9 = 7.5, so the
        // view is 15 units wide.
        o->AddComponent<engine::Camera2D>()->SetOrthographicSize(4.21875f);
        camera = o->AddComponent<CameraMovement>();
        camera->m_background = bg;
        camera->m_borderLayerMask = engine::LayerMask::Of(engine::PhysicsLayers::BORDER);
        o->SetActive(true);
    }
    float Size() { return camera->m_camera->GetOrthographicSize(); }
    CameraMovement* camera = nullptr;
};

TEST_F(CameraTest, ZoomStackPushesAndPopsDownToTheBase) {
    EXPECT_FLOAT_EQ(camera->m_background->GetTransform().GetLocalScale().x, 1.4f);
    // The ratios stack up as 1, then 1.5, then 2, and the last one sets the size. Each -1 removes
    // one, so the view returns to 1.5 and then to 1. The background scales along to keep filling
    // the view: 1.4 x 2 = 2.8.
    GameController::ZoomCamera(1.5f, 1);
    GameController::ZoomCamera(2, 1);
    Steps(60);
    EXPECT_FLOAT_EQ(Size(), 2 * 4.21875f);
    EXPECT_FLOAT_EQ(camera->m_background->GetTransform().GetLocalScale().x, 2.8f);
    GameController::ZoomCamera(-1, 1);
    Steps(60);
    EXPECT_FLOAT_EQ(Size(), 1.5f * 4.21875f);
    GameController::ZoomCamera(-1, 1);
    GameController::ZoomCamera(-1, 1);  // only the base is left
    Steps(60);
    EXPECT_FLOAT_EQ(Size(), 4.21875f);
    EXPECT_EQ(camera->m_ratios, (std::vector<float>{1}));
}

TEST_F(CameraTest, FollowsTheDrivenBallInsideTheBordersAndFreezesAtTheFinish) {
    engine::Object* ball = Runtime().CreateObject("ball");
    ball->GetTransform().SetPosition({36, 0, 0});  // past where the border lets the view go
    Block("border", {40, 0}, {1, 100}, engine::PhysicsLayers::BORDER);
    Steps(1);
    GameController::UpdateCameraTarget(ball->GetTransform());
    GameController::UpdateTargetYCamera(0);
    Steps(200);
    const float h = 4.21875f, aspect = 1280.0f / 720.0f;
    // The border's left edge is at 40 - 0.5 = 39.5, and the view reaches 7.5 to each side, so the
    // camera stops at 32 although the ball is at 36.
    EXPECT_NEAR(camera->GetTransform().GetPosition().x, 39.5f - h * aspect, 0.05);
    EXPECT_NEAR(camera->GetTransform().GetPosition().y, 1, 0.05);
    EXPECT_FLOAT_EQ(camera->GetTransform().GetPosition().z, -10);
    ball->GetTransform().SetPosition({20, 2, 0});  // a small jump: the height stays
    GameController::Finish({}, PlayerType::Red);
    ball->GetTransform().SetPosition({-50, -50, 0});  // later moves are not followed
    Steps(200);
    // The finish fixes the aim at the ball's place in that moment. At x = 20 the border no longer
    // limits it, and a ball height of 2 is still inside the band above 0, so y stays 1.
    EXPECT_NEAR(camera->GetTransform().GetPosition().x, 20, 0.05);
    EXPECT_NEAR(camera->GetTransform().GetPosition().y, 1, 0.05);
}

TEST_F(CameraTest, ShakeEndsWhereItBegan) {
    GameController::ShakeCamera();
    // Three steps, 0.06 s, land in the middle of the shake. After 23 steps, 0.46 s, it must be
    // over with no tilt left behind.
    Steps(3);
    EXPECT_NE(camera->GetTransform().GetLocalRotation(), 0);
    Steps(20);
    EXPECT_FLOAT_EQ(camera->GetTransform().GetLocalRotation(), 0);
}

}  // namespace
}  // namespace velspan::testing
