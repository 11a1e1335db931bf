/*
 * Turns a mirror by raising its key on the trigger channel and reads the angle of its glass after
 * a known time. The fixture builds an inactive root with a glass child, fills in the angles, speed
 * and loop flag, then switches it on. A plain mirror goes to its other end at each event, while a
 * looping one starts, pauses and resumes its swing.
 */
#include <gtest/gtest.h>

#include "ObjectPhysicsFixture.hpp"
#include "objects/ObjectMirror.hpp"

using namespace engine;
using namespace velspan;

namespace {

struct MirrorFixture : ObjectPhysicsFixture {
    ObjectMirror* Mirror(bool loop, float start = 0, float max = 90, float speed = 45) {
        Object* root = Make("mirror", {0, 0}, PhysicsLayers::DEFAULT, nullptr, false);
        Object* glass = Make("glass", {0, 0}, PhysicsLayers::MIRROR, root);
        auto* m = root->AddComponent<ObjectMirror>();
        m->m_key = "m1";
        m->m_startAngle = start;
        m->m_maxAngle = max;
        m->m_rotateSpeed = speed;
        m->m_loop = loop;
        m->m_mirror = glass;
        root->SetActive(true);
        return m;
    }
    float Angle(ObjectMirror* m) { return m->m_mirror->GetTransform().GetLocalRotation(); }
};

}  // namespace

TEST(ObjectMirror, EachEventOfItsKeyTurnsItThereAndBackWhateverTheState) {
    MirrorFixture f;
    ObjectMirror* m = f.Mirror(false, 10, 100, 45);  // 2 s a turn
    EXPECT_FLOAT_EQ(f.Angle(m), 10) << "set to its start angle when created";
    GameController::DoTrigger("other", true);
    f.Seconds(1);
    EXPECT_FLOAT_EQ(f.Angle(m), 10) << "another key turns nothing";
    GameController::DoTrigger("m1", false);  // the state is not looked at
    f.Seconds(1);
    // Half of the 2 s turn is half of the 90 degrees: 10 + 45 = 55. The tolerance leaves room for
    // one frame, which moves the glass 0.9 degrees.
    EXPECT_NEAR(f.Angle(m), 55, 1.5f);
    f.Seconds(1.5);
    EXPECT_NEAR(f.Angle(m), 100, 1e-3f);
    EXPECT_TRUE(m->GetState());
    // Back from where it stands, halfway through the way back a new event turns it forward again.
    GameController::DoTrigger("m1", true);
    f.Seconds(1);
    EXPECT_NEAR(f.Angle(m), 55, 1.5f);
    GameController::DoTrigger("m1", true);
    f.Seconds(0.5);
    // A turn begun midway keeps the speed instead of taking the full 2 s: 55 + 45 * 0.5 = 77.5.
    EXPECT_NEAR(f.Angle(m), 77.5f, 1.5f);
}

TEST(ObjectMirror, ALoopingMirrorSwingsAndPausesWhereItIs) {
    MirrorFixture f;
    ObjectMirror* m = f.Mirror(true, 0, 90, 90);  // 1 s a swing
    GameController::DoTrigger("m1", true);
    f.Seconds(1.5);
    // The first second reaches 90 and the next half brings it back to 45.
    EXPECT_NEAR(f.Angle(m), 45, 2.0f) << "on its way back";
    GameController::DoTrigger("m1", true);
    const float paused = f.Angle(m);
    f.Seconds(2);
    EXPECT_FLOAT_EQ(f.Angle(m), paused);
    GameController::DoTrigger("m1", true);
    f.Seconds(0.5);
    EXPECT_NE(f.Angle(m), paused) << "swinging again";
}

TEST(ObjectMirror, TurnTimeIsTheAngleOverTheSpeedAndAZeroSpeedTurnsAtOnce) {
    MirrorFixture f;
    EXPECT_FLOAT_EQ(f.Mirror(false, 0, 90, 45)->TurnDuration(), 2);
    EXPECT_FLOAT_EQ(f.Mirror(false, 0, -1, 1)->TurnDuration(), 1) << "the defaults: one degree back";
    ObjectMirror* instant = f.Mirror(false, 0, 60, 0);
    // Zero speed is a case of its own, since dividing the angle by it would give no usable time.
    EXPECT_FLOAT_EQ(instant->TurnDuration(), 0);
    GameController::DoTrigger("m1", true);
    // The three mirrors here share a key and all start to turn, but only this one can arrive
    // within two frames.
    f.Steps(2);
    EXPECT_NEAR(f.Angle(instant), 60, 1e-3f);
}
