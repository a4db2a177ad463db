/*
 * Checks Easing::Evaluate in three ways: exact end values and clamping for the curves from 0 to
 * lastEase, known midpoints to 1e-4, and the sign of the overshoot where a curve leaves the 0 to 1
 * range. Easing::Name labels a failure with its curve.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/Ease.h"

namespace {

// Upper bound of the loop below, which casts 0, 1, 2 and so on to Ease. An enumerator placed after
// this one is not tested until the bound moves.
constexpr Ease lastEase = Ease::InOutBounce;

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (int i = 0; i <= static_cast<int>(lastEase); ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(Easing::Name(ease));
        // Wrapped in std::string so that the text is compared and not two pointers.
        EXPECT_NE(std::string(Easing::Name(ease)), "Unknown");
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        // Outside the range the ends hold.
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f);
        // Near the ends the curve is near them too: no jump when a tween lands (the circular curves
        // are steepest there, hence the margin).
        EXPECT_NEAR(Easing::Evaluate(ease, 0.9999f), 1.0f, 0.02f);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0001f), 0.0f, 0.02f);
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    // InOutQuad at 0.25 gives 2 * 0.25 * 0.25 = 0.125; OutBounce at 1 / 2.75 is its first touch of
    // 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},  {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f}, {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},  {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.13397f},  {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InOutBack, 0.5f, 0.5f},   {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Easing::Name(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.at), c.expected, 1e-4f);
    }
}

TEST(Ease, BackAndElasticOvershoot) {
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.6f), 1.0f);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_LT(Easing::Evaluate(Ease::InElastic, 0.9f), 0.0f);
}
