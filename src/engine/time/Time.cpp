/*
 * Advances the real, game and fixed clocks, and gives component code a static view of them.
 * BeginFrame adds the frame's time, FixedStepsDue tells how many fixed steps to run, and each step
 * is bracketed by BeginFixedStep and EndFixedStep. Throughout, m_fixedTicks plus
 * m_fixedAccumulator equals m_gameTicks.
 */
#include "engine/time/Time.hpp"

#include "engine/scene/Runtime.hpp"

namespace engine {

void GameClock::BeginFrame(Ticks realDelta) {
    if (realDelta < 0) realDelta = 0;
    ++m_frameCount;
    m_realDelta = realDelta;
    m_realTicks += realDelta;
    m_gameDelta = static_cast<Ticks>(static_cast<double>(realDelta) * m_timeScale + 0.5);
    m_gameTicks += m_gameDelta;
    m_fixedAccumulator += m_gameDelta;
}

int GameClock::FixedStepsDue() {
    // Only counts; BeginFixedStep takes the time out. Two frames of 100,000 ticks owe one step of
    // 120,000 and leave 80,000.
    Ticks steps = m_fixedAccumulator / FIXED_STEP_TICKS;
    if (steps > MAX_FIXED_STEPS_PER_FRAME) {
        steps = MAX_FIXED_STEPS_PER_FRAME;
        // A frame of 1 s owes 50 steps but gets 5: 600,000 ticks stay, and the fixed clock meets
        // game time after the fifth.
        m_fixedAccumulator = steps * FIXED_STEP_TICKS;
        // Keep the fixed clock from falling behind game time forever after a long stall.
        m_fixedTicks = m_gameTicks - m_fixedAccumulator;
    }
    return static_cast<int>(steps);
}

void GameClock::BeginFixedStep() {
    m_fixedAccumulator -= FIXED_STEP_TICKS;
    m_fixedTicks += FIXED_STEP_TICKS;
    m_inFixedStep = true;
}

void GameClock::EndFixedStep() { m_inFixedStep = false; }

namespace {
GameClock* Clock() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Clock() : nullptr;
}
}  // namespace

float Time::DeltaTime() { auto* c = Clock(); return c ? static_cast<float>(TicksToSeconds(c->GameDeltaTicks())) : 0.0f; }
float Time::UnscaledDeltaTime() { auto* c = Clock(); return c ? static_cast<float>(TicksToSeconds(c->RealDeltaTicks())) : 0.0f; }
double Time::GameTime() { auto* c = Clock(); return c ? TicksToSeconds(c->GameTicks()) : 0.0; }
double Time::RealTime() { auto* c = Clock(); return c ? TicksToSeconds(c->RealTicks()) : 0.0; }
// Without a runtime the scale reads as 1, while times, deltas and the frame count read as 0.
float Time::TimeScale() { auto* c = Clock(); return c ? c->TimeScale() : 1.0f; }
void Time::SetTimeScale(float scale) { if (auto* c = Clock()) c->SetTimeScale(scale); }
int64_t Time::FrameCount() { auto* c = Clock(); return c ? c->FrameCount() : 0; }

}  // namespace engine
