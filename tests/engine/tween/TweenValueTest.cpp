/*
 * Checks the kinds of value a tween can drive, from int, double and float to a small struct, and
 * the kinds of movement beyond a straight line: relative ends, blending, paths and shakes. The
 * tests pass a getter and a setter, advance the manager and compare what was written. The struct
 * works through the traits in the fixture header, which supply its length and its components. The
 * last test looks at the shake pattern directly, without a tween.
 */
#include "TweenFixture.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween/ShakePattern.hpp"

using engine::Ease;
using engine::LoopType;
using tweentest::TweenFixture;
using tweentest::Vec2;
namespace Tweens = engine::Tweens;

class TweenValue : public TweenFixture {
protected:
    // The given points follow the current point, which is read as the start of the path, so a
    // single point already makes a segment.
    engine::TweenHandle PointPath(std::vector<Vec2> points, float duration) {
        return Tweens::Path<Vec2>({}, [this] { return point; }, [this](Vec2 v) { point = v; }, std::move(points),
                                  duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenValue, IntegerTweenRoundsToNearest) {
    struct Case {
        int from;
        int to;
        float at;  // s into a 1 s linear tween
        int expected;
    };
    // Halves round away from zero on both sides: 2.5 becomes 3 and -2.5 becomes -3. Cutting off
    // the fraction would give 2 and -2.
    const Case cases[] = {
        {0, 10, 0.24f, 2}, {0, 10, 0.25f, 3}, {0, 10, 0.26f, 3}, {0, -10, 0.25f, -3},
        {5, 6, 0.49f, 5},  {5, 6, 0.5f, 6},   {100, 0, 0.999f, 0}, {7, 7, 0.5f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " at " + std::to_string(c.at));
        int number = c.from;
        Tweens::To<int>({}, [&] { return number; }, [&](int v) { number = v; }, c.to, 1.0f).SetEase(Ease::Linear);
        Step(c.at);
        EXPECT_EQ(number, c.expected);
        // Removes the unfinished tween before number goes out of scope, since its getter and
        // setter hold references to it.
        manager.Clear();
    }
}

TEST_F(TweenValue, IntegerIncrementalLoopsAddWholeSteps) {
    int number = 1;
    Tweens::To({}, [&] { return number; }, [&](int v) { number = v; }, 4, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    // The second loop runs from 4 to 7. The step after this one goes past the end of the third,
    // which is 1 + 3 * 3 = 10.
    Step(1.5f);
    EXPECT_EQ(number, 6);  // 4 + half of 3, rounded up
    Step(2.0f);
    EXPECT_EQ(number, 10);
}

TEST_F(TweenValue, DoubleAndStructValues) {
    double wide = 0.0;
    Tweens::To({}, [&] { return wide; }, [&](double v) { wide = v; }, 1.0e9, 1.0f).SetEase(Ease::Linear);
    Tweens::To<Vec2>({}, [this] { return point; }, [this](Vec2 v) { point = v; }, Vec2{4.0f, -2.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_DOUBLE_EQ(wide, 2.5e8);
    EXPECT_FLOAT_EQ(point.x, 1.0f);
    EXPECT_FLOAT_EQ(point.y, -0.5f);
}

TEST_F(TweenValue, RelativeEndIsAddedToTheStart) {
    value = 3.0f;
    // The 2 is a distance here, not an end: the first loop goes from 3 to 5 and the second from 5
    // to 7.
    LinearTo(2.0f, 1.0f).SetRelative().SetLoops(2, LoopType::Incremental);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenValue, BlendableTweensAddTheirChanges) {
    value = 1.0f;
    LinearTo(10.0f, 1.0f).SetRelative().SetBlendable();
    LinearTo(-4.0f, 2.0f).SetRelative().SetBlendable();
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 9.0f);  // 1 + 10 - 2
    value += 100.0f;               // another writer's change survives
    Step(1.0f);
    // A blendable tween adds what changed since its last update instead of writing a total. The
    // first one is finished, and the second adds its remaining -2: 109 - 2 = 107.
    EXPECT_FLOAT_EQ(value, 107.0f);
}

TEST_F(TweenValue, PathMovesAtConstantSpeedOverTheWholePath) {
    // Time is shared out by length, not by the number of segments. With equal time for both,
    // point.x would be at 1.5 after the first second instead of 1.
    PointPath({{3.0f, 0.0f}, {3.0f, 1.0f}}, 4.0f);  // length 4 from (0, 0): 1 unit per second
    const Vec2 expected[] = {{1.0f, 0.0f}, {2.0f, 0.0f}, {3.0f, 0.0f}, {3.0f, 1.0f}};
    for (const Vec2& e : expected) {
        Step(1.0f);
        EXPECT_FLOAT_EQ(point.x, e.x);
        EXPECT_FLOAT_EQ(point.y, e.y);
    }
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(TweenValue, PathSkipsZeroLengthSegmentsAndPlaysYoyoBack) {
    point = {1.0f, 1.0f};
    // The first point equals the start and the third repeats the second, so two segments have no
    // length and take no time. That leaves 4 units in 1 s: y is 2 at 0.25 s and 4 at 0.75 s.
    PointPath({{1.0f, 1.0f}, {1.0f, 3.0f}, {1.0f, 3.0f}, {1.0f, 5.0f}}, 1.0f).SetLoops(2, LoopType::Yoyo);
    Step(0.25f);
    EXPECT_FLOAT_EQ(point.y, 2.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(point.y, 4.0f);
    Step(0.5f);  // 0.25 s on the way back
    EXPECT_FLOAT_EQ(point.y, 4.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(point.y, 1.0f);
}

TEST_F(TweenValue, ZeroLengthPathHoldsItsPoint) {
    // No points at all, one point equal to the start, and repeated points all give a total length
    // of zero, where a share of the length can't be computed by division.
    const std::vector<std::vector<Vec2>> paths{{}, {{2.0f, 2.0f}}, {{2.0f, 2.0f}, {2.0f, 2.0f}}};
    for (const auto& path : paths) {
        SCOPED_TRACE(path.size());
        point = {2.0f, 2.0f};
        int updates = 0;
        PointPath(path, 1.0f).SetLoops(-1, LoopType::Yoyo).OnUpdate([&] { ++updates; });
        for (int i = 0; i < 5; ++i) Step(0.3f);
        // The tween still counts as running and gets one update per step, even though its value
        // does not move.
        EXPECT_EQ(updates, 5);
        EXPECT_FLOAT_EQ(point.x, 2.0f);
        EXPECT_FLOAT_EQ(point.y, 2.0f);
        manager.Clear();
    }
}

TEST_F(TweenValue, FloatPathWithIncrementalLoops) {
    Tweens::Path<float>({}, [this] { return value; }, [this](float v) { value = v; }, {2.0f, 1.0f}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Incremental);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 1.5f);  // path length 3: halfway is 1.5 along 0 -> 2
    Step(1.0f);
    // Halfway along the path is 1.5 again, and the shift is the end minus the start of the path, 1
    // - 0, not its length of 3.
    EXPECT_FLOAT_EQ(value, 2.5f);  // second loop shifted by 1
}

TEST_F(TweenValue, ShakeStaysWithinStrengthAndEndsWhereItStarted) {
    value = 5.0f;
    float widest = 0.0f;
    auto h = Tweens::Shake<float>({}, [this] { return value; }, [this](float v) { value = v; }, 1.0f, 2.0f, 20, 90.0f,
                                  false)
                 .OnUpdate([&] { widest = std::max(widest, std::abs(value - 5.0f)); });
    // 70 frames are about 1.17 s, enough to get past the 1 s shake and see the value return to 5.
    for (int i = 0; i < 70; ++i) Step(FRAME);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_LE(widest, 2.0f + 1e-5f);
    // Without a lower bound, a shake that did not move at all would pass this test.
    EXPECT_GT(widest, 0.5f);
}

TEST_F(TweenValue, ShakeFollowsItsRandomSourceAndFadesOut) {
    auto record = [this](std::uint32_t seed) {
        std::vector<float> samples;
        // The samples are absolute values, so two runs can only match if both begin at the same
        // value.
        value = 0.0f;
        Tweens::Shake<float>({}, [this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f, 10, 45.0f, true,
                             engine::MakeShakeRandom(seed))
            .OnUpdate([&] { samples.push_back(value); });
        for (int i = 0; i < 60; ++i) Step(FRAME);
        manager.Clear();
        return samples;
    };
    const std::vector<float> first = record(7);
    EXPECT_EQ(record(7), first);
    EXPECT_NE(record(8), first);
    auto peak = [&](std::size_t from, std::size_t to) {
        float m = 0.0f;
        for (std::size_t i = from; i < to; ++i) m = std::max(m, std::abs(first[i]));
        return m;
    };
    // Compares the first quarter of the second with the last. The samples go up to index 59, so
    // all 60 frames must have run the update callback.
    EXPECT_GT(peak(0, 15), peak(45, 60));
}

TEST_F(TweenValue, VectorShakeKeepsEachComponentInItsStrength) {
    point = {1.0f, 1.0f};
    float widestX = 0.0f;
    // The strength is set per component. With 0 for y, that component must hold its start of 1 at
    // every update, while x may move by up to 0.5.
    Tweens::Shake<Vec2>({}, [this] { return point; }, [this](Vec2 v) { point = v; }, 0.5f, Vec2{0.5f, 0.0f}, 30, 180.0f,
                        true)
        .OnUpdate([&] {
            widestX = std::max(widestX, std::abs(point.x - 1.0f));
            EXPECT_FLOAT_EQ(point.y, 1.0f);
        });
    for (int i = 0; i < 40; ++i) Step(FRAME);
    EXPECT_LE(widestX, 0.5f + 1e-5f);
    EXPECT_GT(widestX, 0.0f);
    EXPECT_FLOAT_EQ(point.x, 1.0f);
}

TEST(TweenShakePattern, ZeroAtBothEndsAndAlternatingWithoutRandomness) {
    const auto pattern = engine::BuildShakePattern(1, 0.5f, 10, 0.0f, false, engine::MakeShakeRandom());
    ASSERT_EQ(pattern.size(), 6u);  // 10 per second for 0.5 s: 5 gaps
    EXPECT_EQ(pattern.front()[0], 0.0f);
    EXPECT_EQ(pattern.back()[0], 0.0f);
    for (std::size_t i = 1; i + 1 < pattern.size(); ++i) {
        // Without randomness and fading the inner points are full kicks of alternating sign. The
        // sign of the first is left open, so comparing neighbours starts at the second.
        EXPECT_FLOAT_EQ(std::abs(pattern[i][0]), 1.0f);
        if (i > 1) {
            EXPECT_EQ(pattern[i][0], -pattern[i - 1][0]);
        }
    }
    // Too short for two kicks still gives one.
    EXPECT_EQ(engine::BuildShakePattern(3, 0.0f, 10, 90.0f, true, {}).size(), 3u);
}
