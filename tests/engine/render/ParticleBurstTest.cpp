/*
 * Tests particle bursts by stepping them and looking at their particles, and once by drawing one.
 * Restart spawns the particles at a point, Update moves and ages them, and Draw paints the living
 * ones. Randomness comes from a seed or from a supplied function, which lets tests fix speed,
 * direction and lifetime. A finished burst can be restarted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HeadlessCanvas.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/ParticleBurst.hpp"

namespace engine::test {
namespace {

ParticleBurstSettings Settings() {
    ParticleBurstSettings s;
    s.count = 16;
    s.speedMin = 50;
    s.speedMax = 150;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 1.0f;
    return s;
}

void Step(ParticleBurst& burst, int steps) {
    for (int i = 0; i < steps; ++i) burst.Update(1.0f / 60.0f);
}

TEST(RenderParticleBurst, SameSeedSameParticles) {
    ParticleBurst a(Settings(), 42), b(Settings(), 42), c(Settings(), 43);
    for (ParticleBurst* burst : {&a, &b, &c}) {
        burst->Restart({10, 20});
        // 20 steps are a third of a second, below the shortest lifetime of 0.5, so no particle has
        // expired.
        Step(*burst, 20);
    }
    ASSERT_EQ(a.GetParticles().size(), b.GetParticles().size());
    for (std::size_t i = 0; i < a.GetParticles().size(); ++i) {
        EXPECT_EQ(a.GetParticles()[i].position, b.GetParticles()[i].position);
    }
    EXPECT_NE(a.GetParticles()[0].position, c.GetParticles()[0].position);
}

TEST(RenderParticleBurst, RandomSourceShapesTheSpray) {
    ParticleBurstSettings s = Settings();
    s.angle = 0;
    s.spread = 90;
    s.gravity = {0, 0};
    // With 0.5 the speed is (50 + 150) / 2 = 100, the lifetime 0.75 and the direction the middle
    // of the spread, 0 degrees.
    ParticleBurst burst(s, [] { return 0.5f; });  // the middle of every range
    burst.Restart({0, 0});
    ASSERT_EQ(burst.GetParticles().size(), 16u);
    for (const Particle& p : burst.GetParticles()) {
        EXPECT_NEAR(p.velocity.x, 100.0f, 1e-3f);
        EXPECT_NEAR(p.velocity.y, 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(p.lifetime, 0.75f);
    }
    ParticleBurst wild(s, [] { return 7.0f; });  // out of range: clamped below 1
    wild.Restart({0, 0});
    const Particle& p = wild.GetParticles().front();
    // The top of a 90 degree spread centred on 0 is 45 degrees.
    EXPECT_NEAR(std::atan2(p.velocity.y, p.velocity.x) * 180 / 3.14159265f, 45.0f, 1e-3f);
}

TEST(RenderParticleBurst, GravityAndLifetime) {
    ParticleBurstSettings s = Settings();
    s.gravity = {0, -100};
    ParticleBurst burst(s, 1);
    burst.Restart({0, 0});
    const PointF before = burst.GetParticles()[0].velocity;
    burst.Update(0.1f);
    EXPECT_NEAR(burst.GetParticles()[0].velocity.y, before.y - 10.0f, 1e-3f);
    EXPECT_TRUE(burst.IsAlive());
    // Negative and NaN steps must be ignored, so the age stays at 0.1.
    burst.Update(-1.0f);
    burst.Update(NAN);
    EXPECT_NEAR(burst.GetParticles()[0].age, 0.1f, 1e-6f);
    // One more second brings the age to 1.1, past the longest lifetime of 1.0.
    Step(burst, 60);
    EXPECT_FALSE(burst.IsAlive());
    burst.Restart({5, 5});
    EXPECT_TRUE(burst.IsAlive());
    EXPECT_EQ(burst.GetParticles().size(), 16u);
    EXPECT_EQ(burst.GetParticles()[0].position, (PointF{5, 5}));
}

TEST(RenderParticleBurst, CountIsClampedWithALogLine) {
    ParticleBurstSettings s = Settings();
    s.count = -3;
    ParticleBurst burst(s, 1);
    // Capture starts after construction, so the clamping message has to come from Restart.
    Log::CaptureBegin();
    burst.Restart({0, 0});
    std::string log = Log::CaptureEnd();
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_NE(log.find("clamped"), std::string::npos);
}

using RenderParticleBurstDraw = HeadlessCanvas;

TEST_F(RenderParticleBurstDraw, DrawsLivingParticlesWhereTheyAre) {
    ParticleBurstSettings s = Settings();
    s.count = 1;
    // Equal limits take randomness out, so the particle's position can be predicted.
    s.speedMin = s.speedMax = 600;
    s.angle = 0;
    s.spread = 0;
    s.sizeStart = s.sizeEnd = 10;
    s.colorStart = s.colorEnd = {1, 0, 0, 1};
    ParticleBurst burst(s, 1);
    burst.Restart({100, 100});
    burst.Update(0.1f);  // 60 units to the right
    burst.Draw(Paint());
    EXPECT_COLOR_NEAR(At(160, 100), (Color{1, 0, 0, 1}));
    EXPECT_COLOR_NEAR(At(100, 100), BACKGROUND);
}

}  // namespace
}  // namespace engine::test
