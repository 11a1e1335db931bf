#pragma once
#include <cstdint>

namespace engine {

// Time counts in integer ticks so that deadlines compare exactly: 1/60 s and the 0.02 s fixed
// step are both whole numbers of ticks.
using Ticks = int64_t;
inline constexpr Ticks TICKS_PER_SECOND = 6'000'000;
inline constexpr Ticks FIXED_STEP_TICKS = TICKS_PER_SECOND / 50;  // 0.02 s
inline constexpr int MAX_FIXED_STEPS_PER_FRAME = 5;

inline constexpr Ticks SecondsToTicks(double s) {
    return static_cast<Ticks>(s * static_cast<double>(TICKS_PER_SECOND) + (s >= 0 ? 0.5 : -0.5));
}
inline constexpr double TicksToSeconds(Ticks t) { return static_cast<double>(t) / TICKS_PER_SECOND; }

// The game and real clocks of one runtime. Game time is scaled and stands still at scale 0;
// real time always runs.
class GameClock {
public:
    // Starts a frame that lasted realDelta of real time.
    void BeginFrame(Ticks realDelta);
    void BeginFixedStep();
    void EndFixedStep();

    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0 ? 0 : scale; }

    Ticks GameTicks() const { return m_inFixedStep ? m_fixedTicks : m_gameTicks; }
    Ticks RealTicks() const { return m_realTicks; }
    Ticks FixedTicks() const { return m_fixedTicks; }
    Ticks GameDeltaTicks() const { return m_inFixedStep ? FIXED_STEP_TICKS : m_gameDelta; }
    Ticks RealDeltaTicks() const { return m_realDelta; }
    int64_t FrameCount() const { return m_frameCount; }
    bool InFixedStep() const { return m_inFixedStep; }
    // Whole fixed steps this frame owes, at most MAX_FIXED_STEPS_PER_FRAME; excess time is dropped.
    int FixedStepsDue();

private:
    float m_timeScale = 1.0f;
    Ticks m_gameTicks = 0, m_realTicks = 0, m_fixedTicks = 0;
    Ticks m_gameDelta = 0, m_realDelta = 0;
    Ticks m_fixedAccumulator = 0;
    int64_t m_frameCount = 0;
    bool m_inFixedStep = false;
};

// Static view of the current runtime's clock, for component code.
class Time {
public:
    static float DeltaTime();           // scaled; 0.02 inside fixed steps
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return static_cast<float>(TicksToSeconds(FIXED_STEP_TICKS)); }
    static double GameTime();           // the fixed-step clock inside fixed steps
    static double RealTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    // Frames per second the app's window loop aims at (0: as fast as the display allows).
    static void SetTargetFrameRate(int fps) { s_targetFrameRate = fps < 0 ? 0 : fps; }
    static int TargetFrameRate() { return s_targetFrameRate; }

private:
    static inline int s_targetFrameRate = 60;
};

}  // namespace engine
