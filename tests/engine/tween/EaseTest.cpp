/*
 * Checks the easing curves at their two ends and at chosen points between, and the lookup that
 * turns a name into a curve. One shared table of names and curves drives both the endpoint test
 * and the name test, so a curve added there gets both checks. The remaining tests list their own
 * curves and expected numbers. Results are compared exactly at the ends and with a tolerance in
 * between.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/Ease.hpp"

using engine::Ease;
using engine::EaseFromName;
using engine::EvaluateEase;

namespace {

const std::vector<std::pair<std::string, Ease>>& AllEases() {
    // Built on the first call and kept for the whole run, so returning a reference is fine and the
    // loops below do not copy it.
    static const std::vector<std::pair<std::string, Ease>> all{
        {"Linear", Ease::Linear},
        {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
        {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
        {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
    };
    return all;
}

}  // namespace

TEST(TweenEase, EveryCurveMapsZeroToZeroAndOneToOne) {
    for (const auto& [name, ease] : AllEases()) {
        SCOPED_TRACE(name);
        // Exact equality is meant here. A plain exponential such as 2^(10(t-1)) gives about 0.001
        // at t = 0, so a curve of that kind has to pin its ends.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        // Outside [0, 1] the time is clamped.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 2.0f), 1.0f);
    }
}

TEST(TweenEase, EveryNameMapsToItsCurve) {
    for (const auto& [name, ease] : AllEases()) {
        SCOPED_TRACE(name);
        // ASSERT, because the next line dereferences the optional; one unknown name therefore ends
        // the whole test.
        ASSERT_TRUE(EaseFromName(name).has_value());
        EXPECT_EQ(*EaseFromName(name), ease);
    }
}

TEST(TweenEase, UnknownNamesGiveNothing) {
    // Matching is exact: a change of case, an inner space or a trailing space already makes a name
    // unknown.
    for (const char* name : {"", "outquad", "OUTQUAD", "Out Quad", "OutQuad ", "InOutElastic", "Bounce"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(EaseFromName(name).has_value());
    }
}

TEST(TweenEase, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad is sampled at 0.25 because at 0.5 it would give 0.5, like the other in-out curves:
    // 2 * 0.25^2 = 0.125. InExpo at 0.5 is 2^-5 = 0.03125, and OutExpo is 1 minus that.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},      {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutQuart, 0.5f, 0.9375f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 0.29289f},   {Ease::OutSine, 0.5f, 0.70711f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},  {Ease::InCirc, 0.5f, 0.13397f},  {Ease::OutCirc, 0.5f, 0.86603f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f);
    }
}

TEST(TweenEase, InOutCurvesPassThroughTheMiddle) {
    for (Ease ease : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint, Ease::InOutSine,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EvaluateEase(ease, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(TweenEase, BackCurvesOvershoot) {
    // Eased values may leave [0, 1], so code that uses them must not assume that range. The sample
    // times 0.3 and 0.7 mirror each other.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_EQ(engine::DEFAULT_EASE, Ease::OutQuad);
}
