/*
 * Checks how many particles an emitter holds, how old they are and where they show, as it is
 * played, stopped, restarted and switched off. Make hands out an emitter with bursts of ten and a
 * lifetime of one second, so the count after an Advance can be worked out by hand. Some tests step
 * the emitter directly with Advance; the game-delta test runs whole frames through m_rt instead,
 * and the drawing test reads pixels after Render.
 */
#include <gtest/gtest.h>

#include "DrawFixture.hpp"
#include "engine/draw/ParticleEmitter.hpp"
#include "engine/render/HeadlessCanvas.hpp"
#include "engine/time/Time.hpp"

namespace engine::test {
namespace {

class DrawEmitter : public DrawFixture {
protected:
    ParticleEmitter* Make(bool playOnAwake = false, Vector3 position = {}) {
        Object* o = Spawn("emitter", position);
        o->SetActive(false);  // settings first, as a scene file would give them
        ParticleEmitter* e = o->AddComponent<ParticleEmitter>();
        e->m_playOnAwake = playOnAwake;
        e->m_count = 10;
        // Equal bounds pin the lifetime to exactly one second, which the counts below depend on.
        e->m_lifetimeMin = e->m_lifetimeMax = 1;
        o->SetActive(true);
        return e;
    }
};

TEST_F(DrawEmitter, RestartClearsAndBurstsAgainFromTheOrigin) {
    ParticleEmitter* e = Make();
    EXPECT_FALSE(e->IsPlaying());
    e->Restart();
    EXPECT_TRUE(e->IsPlaying());
    EXPECT_EQ(e->ParticleCount(), 10);
    e->Advance(0.5f);
    for (const Particle& p : e->GetParticles()) EXPECT_GT(p.age, 0.4f);
    e->Restart();
    // Ten rather than twenty: Restart throws the old burst away, where Play would add to it.
    ASSERT_EQ(e->ParticleCount(), 10);
    for (const Particle& p : e->GetParticles()) {
        EXPECT_EQ(p.age, 0.0f);
        EXPECT_EQ(p.position, (PointF{0, 0}));
    }
}

TEST_F(DrawEmitter, OneShotPlaysOnceAndEndsWithItsParticles) {
    ParticleEmitter* e = Make();
    e->Play();
    // The single burst is already out, so emitting is over, yet the emitter counts as playing
    // while particles live.
    EXPECT_FALSE(e->IsEmitting());
    EXPECT_TRUE(e->IsPlaying());
    e->Advance(0.6f);
    EXPECT_EQ(e->ParticleCount(), 10);
    e->Play();  // a second burst joins the first
    EXPECT_EQ(e->ParticleCount(), 20);
    // The first burst is now 1.1 s old and gone; the second has reached 0.5 s.
    e->Advance(0.5f);
    EXPECT_EQ(e->ParticleCount(), 10);
    e->Advance(0.6f);
    EXPECT_FALSE(e->IsPlaying());
}

TEST_F(DrawEmitter, LoopingBurstsEveryDurationUntilStopped) {
    ParticleEmitter* e = Make();
    e->m_loop = true;
    e->m_duration = 0.4f;
    // Two seconds outlast the 1.45 s this test advances, so a change in the count comes from
    // emission and not from dying particles.
    e->m_lifetimeMin = e->m_lifetimeMax = 2;
    e->Play();
    EXPECT_TRUE(e->IsEmitting());
    e->Advance(0.3f);
    EXPECT_EQ(e->ParticleCount(), 10);
    // 0.45 s in total passes the 0.4 s duration once, which gives the second burst.
    e->Advance(0.15f);
    EXPECT_EQ(e->ParticleCount(), 20);
    e->Play();  // already playing: nothing new
    EXPECT_EQ(e->ParticleCount(), 20);
    e->Stop();
    // Bursts would have fallen at 0.8 s and 1.2 s had the loop kept going.
    e->Advance(1.0f);
    EXPECT_EQ(e->ParticleCount(), 20);  // in flight, nothing more emitted
    EXPECT_TRUE(e->IsPlaying());
    e->Stop(true);
    EXPECT_EQ(e->ParticleCount(), 0);
    EXPECT_FALSE(e->IsPlaying());
}

TEST_F(DrawEmitter, PlaysOnActivationAndClearsOnDeactivation) {
    ParticleEmitter* e = Make(true);
    EXPECT_EQ(e->ParticleCount(), 10);
    e->GetObject().SetActive(false);
    EXPECT_EQ(e->ParticleCount(), 0);
    EXPECT_FALSE(e->IsPlaying());
    e->GetObject().SetActive(true);
    EXPECT_EQ(e->ParticleCount(), 10);
}

TEST_F(DrawEmitter, AdvancesWithTheGameDeltaOnly) {
    ParticleEmitter* e = Make(true);
    m_rt.Frames(6);  // 0.1 s
    ASSERT_FALSE(e->GetParticles().empty());
    EXPECT_NEAR(e->GetParticles()[0].age, 0.1f, 1e-4f);
    Time::SetTimeScale(0);
    m_rt.Frames(30);
    EXPECT_NEAR(e->GetParticles()[0].age, 0.1f, 1e-4f);
    Time::SetTimeScale(1);
    // One more second takes the age to 1.1 s, past the lifetime.
    m_rt.Frames(60);
    EXPECT_FALSE(e->IsPlaying());
}

TEST_F(DrawEmitter, ParticlesDrawInTheEmittersSpace) {
    ParticleEmitter* e = Make(false, {2, 1, 0});
    e->m_speedMin = e->m_speedMax = 0;
    e->m_sizeStart = e->m_sizeEnd = 0.5f;
    e->m_colorStart = e->m_colorEnd = {1, 0, 0, 1};
    e->Restart();
    Render();
    EXPECT_COLOR_NEAR(At({2, 1}), (Color{1, 0, 0, 1}));
    // Nothing is emitted between the two renders, so the same particles have to follow the object.
    e->GetObject().GetTransform().SetPosition({-2, 0, 0});
    Render();
    EXPECT_COLOR_NEAR(At({-2, 0}), (Color{1, 0, 0, 1}));
    EXPECT_COLOR_NEAR(At({2, 1}), BACKGROUND);
}

}  // namespace
}  // namespace engine::test
