/*
 * Checks which renderers get drawn, in what sequence and under which transform. A small recording
 * renderer writes its object's name to a log shared through the fixture, so one Render turns draw
 * order into a list of strings that can be compared. The same recorder keeps the screen position
 * of its local origin, which the pose tests compare with hand-worked pixels and with the camera's
 * own conversion. Overlay, no-camera and background tests read pixels back instead. The log keeps
 * growing from one Render to the next, so a test that renders twice must clear it in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawFixture.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/HeadlessCanvas.hpp"

namespace engine::test {
namespace {

// Notes its name when drawn, and where the painter puts its local origin.
class Recording : public Renderer2D {
public:
    // Dereferences log unchecked, so the pointer must be set before the first Render; Add does
    // that.
    void Draw(DrawContext& context) override {
        log->push_back(GetObject().GetName());
        origin = context.painter.GetTransform().Apply({0, 0});
    }
    // A unit square centred on the local origin. The culling test counts on its half-unit reach,
    // and returning true says that the bounds are usable.
    bool GetLocalBounds(RectF& bounds) const override {
        bounds = {-0.5f, -0.5f, 1, 1};
        return true;
    }
    std::vector<std::string>* log = nullptr;
    PointF origin;
};

class DrawOrder : public DrawFixture {
protected:
    // The position is local to the parent when one is given: (1, 0) under a parent at (2, 1) does
    // not mean world (1, 0). The recorder borrows m_log, which belongs to the fixture.
    Recording* Add(const std::string& name, int layer, int order, Vector3 position = {}, Object* parent = nullptr) {
        Recording* r = Spawn(name, position, parent)->AddComponent<Recording>();
        r->log = &m_log;
        r->SetSortingLayer(layer);
        r->SetSortingOrder(order);
        return r;
    }
    std::vector<std::string> m_log;
};

// Layer beats order, so "front" comes last despite -5 and "back" first despite 100. Within layer
// 0, order 1 gives d, b and order 2 gives a, c, because group was spawned before b and c and its
// children take its place in the scene.
TEST_F(DrawOrder, SortsByLayerThenOrderThenSceneOrder) {
    Add("front", 1, -5);
    Add("back", -1, 100);
    Object* group = Spawn("group");
    Add("a", 0, 2, {}, group);
    Add("b", 0, 1);
    Add("c", 0, 2);
    Add("d", 0, 1, {}, group);  // inside group, so before b in scene order
    Render();
    EXPECT_EQ(m_log, (std::vector<std::string>{"back", "d", "b", "a", "c", "front"}));
}

TEST_F(DrawOrder, SkipsInactiveDisabledAndHiddenRenderersAndDrawsThePersistentSceneLast) {
    Add("shown", 0, 0);
    Add("off", 0, 0)->SetEnabled(false);
    Add("hidden", 0, 0)->SetVisible(false);
    Recording* inactive = Add("inactive", 0, 0);
    inactive->GetObject().SetActive(false);
    Recording* kept = Add("kept", 0, 0);
    // Kept has the same layer and order as "shown too" and was added before it, so only the move
    // to the persistent scene can put it last.
    m_rt.runtime.DontDestroyOnLoad(&kept->GetObject());
    Add("shown too", 0, 0);
    Render();
    EXPECT_EQ(m_log, (std::vector<std::string>{"shown", "shown too", "kept"}));
}

// At 72 px a unit the 1280 x 720 screen shows about 8.89 units to each side and 5 up and down.
// "left" ends at -9.5 + 0.5 = -9.0 and "above" starts at 5.6 - 0.5 = 5.1, both just outside, while
// "inside" starts at (8.0, 4.1).
TEST_F(DrawOrder, CullsRenderersOutsideTheView) {
    Add("inside", 0, 0, {8.5f, 4.6f, 0});   // its corner reaches into the view's corner
    Add("left", 0, 0, {-9.5f, 0, 0});
    Add("above", 0, 0, {0, 5.6f, 0});
    Add("far", 0, 0, {100, 100, 0});
    Render();
    EXPECT_EQ(m_log, (std::vector<std::string>{"inside"}));
    EXPECT_EQ(m_draw.LastStats().drawn, 1);
    EXPECT_EQ(m_draw.LastStats().culled, 3);
    // The view follows the camera.
    m_camera->GetTransform().SetPosition({100, 100, -10});
    m_log.clear();
    Render();
    EXPECT_EQ(m_log, (std::vector<std::string>{"far"}));
}

TEST_F(DrawOrder, DrawsEachRendererUnderItsWorldPose) {
    Object* parent = Spawn("parent", {2, 1, 0});
    parent->GetTransform().SetLocalRotation(90);
    parent->GetTransform().SetLocalScale({2, 2, 1});
    Recording* child = Add("child", 0, 0, {1, 0, 0}, parent);
    Render();
    // The child stands at parent + rotate90(2 * (1, 0)) = (2, 3): 72 px a unit from the centre.
    EXPECT_NEAR(child->origin.x, 640 + 2 * 72, 1e-3f);
    // World y points up and screen y down, hence the minus: 360 - 216 = 144.
    EXPECT_NEAR(child->origin.y, 360 - 3 * 72, 1e-3f);
    const Vector2 expected = m_camera->WorldToScreen(child->GetTransform().GetPosition());
    EXPECT_NEAR(child->origin.x, expected.x, 1e-3f);
    EXPECT_NEAR(child->origin.y, expected.y, 1e-3f);
}

TEST_F(DrawOrder, PoseMatchesTheTransformChainAndFollowsInterpolatedBodies) {
    Object* root = Spawn("root", {1, 2, 0});
    root->GetTransform().SetLocalRotation(30);
    root->GetTransform().SetLocalScale({2, 0.5f, 1});
    Object* mid = Spawn("mid", {0.5f, -1, 0}, root);
    mid->GetTransform().SetLocalRotation(-75);
    Object* leaf = Spawn("leaf", {1, 1, 0}, mid);
    DrawPose pose;
    // Three points that are not on one line pin down a whole affine matrix. The uneven root scale
    // above a rotated child adds skew, which a plain position, angle and scale could not
    // reproduce.
    for (Vector2 local : {Vector2{0, 0}, Vector2{1, 0}, Vector2{-2, 3}}) {
        const PointF p = pose.WorldMatrix(*leaf).Apply({local.x, local.y});
        const Vector2 expected = leaf->GetTransform().TransformPoint(local);
        EXPECT_NEAR(p.x, expected.x, 1e-4f);
        EXPECT_NEAR(p.y, expected.y, 1e-4f);
    }

    // A falling body that interpolates: it and its child are drawn at the body's draw pose.
    Object* ball = Spawn("ball", {0, 0, 0});
    Rigidbody2D* body = ball->AddComponent<Rigidbody2D>();
    body->SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    Object* eye = Spawn("eye", {0.25f, 0, 0}, ball);
    m_rt.Frames(7);  // 7/60 s: a part step past the last fixed step
    const float alpha = 0.5f;
    DrawPose drawn(alpha);
    const Vector3 at = body->GetDrawPosition(alpha);
    // Without this difference the checks below would also pass for a pose that ignored the body
    // and used the plain transform.
    EXPECT_NE(at.y, ball->GetTransform().GetPosition().y);
    EXPECT_NEAR(drawn.WorldMatrix(*ball).Apply({0, 0}).y, at.y, 1e-5f);
    EXPECT_NEAR(drawn.WorldMatrix(*eye).Apply({0, 0}).x, at.x + 0.25f, 1e-5f);
    EXPECT_NEAR(drawn.WorldMatrix(*eye).Apply({0, 0}).y, at.y, 1e-5f);
}

TEST_F(DrawOrder, OverlaysDrawAfterTheWorldByOrderOnTheBareScreen) {
    SpriteRenderer* sprite = Spawn("sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSize({4, 4});
    sprite->SetColor({1, 0, 0, 1});
    std::vector<int> calls;
    // Starts as all zeros, so the identity checks fail if the overlay never runs.
    Affine2D seen{0, 0, 0, 0, 0, 0};
    m_draw.AddOverlay([&](Painter& p) {
        calls.push_back(2);
        p.FillRect({600, 340, 20, 20}, Color{0, 1, 0, 1});
    }, 5);
    const DrawSystem::OverlayId first = m_draw.AddOverlay([&](Painter& p) {
        calls.push_back(1);
        seen = p.GetTransform();
    }, -1);
    const DrawSystem::OverlayId removed = m_draw.AddOverlay([&](Painter&) { calls.push_back(3); }, 5);
    EXPECT_NE(first, 0u);
    m_draw.RemoveOverlay(removed);
    Render();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(seen.a, 1.0f);
    EXPECT_EQ(seen.d, 1.0f);  // identity: logical pixels, y down
    // The sprite covers 288 x 288 px around the centre, so both probes lie on it. Green at (610,
    // 350) therefore shows the overlay on top, and red at (640, 380), outside the 20 px square,
    // shows the world beneath.
    EXPECT_COLOR_NEAR(AtScreen(610, 350), (Color{0, 1, 0, 1}));
    EXPECT_COLOR_NEAR(AtScreen(640, 380), (Color{1, 0, 0, 1}));
}

TEST_F(DrawOrder, WithoutACameraTheScreenIsBlackAndOverlaysStillDraw) {
    Spawn("sprite")->AddComponent<SpriteRenderer>()->SetSize({4, 4});
    m_camera->SetEnabled(false);
    bool overlay = false;
    m_draw.AddOverlay([&](Painter&) { overlay = true; });
    Render();
    EXPECT_TRUE(overlay);
    EXPECT_EQ(m_draw.LastStats().drawn, 0);
    EXPECT_COLOR_NEAR(AtScreen(640, 360), Color::Black());
}

TEST_F(DrawOrder, ClearsToTheCameraBackground) {
    Render();
    // Probes near two opposite corners show that the clear reaches across the whole screen.
    EXPECT_COLOR_NEAR(AtScreen(3, 3), BACKGROUND);
    EXPECT_COLOR_NEAR(AtScreen(1276, 716), BACKGROUND);
}

}  // namespace
}  // namespace engine::test
