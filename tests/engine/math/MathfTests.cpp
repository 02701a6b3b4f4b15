/*
 * Pins the scalar math helpers at their edges: ties in rounding, out-of-range conversions, wrapped
 * angles, zero lengths and zero times. Table-driven tests name the failing row through
 * SCOPED_TRACE. The SmoothDamp tests also pass a velocity by reference, which carries state from
 * one call to the next and is reset between scenarios.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"

using engine::Mathf;

TEST(MathfTests, RoundsHalfToEven) {
    struct Case {
        float in;
        float out;
    };
    // Ties go to the even neighbour, so 0.5 and 2.5 round down while 1.5 and 3.5 round up.
    // Negative zero compares equal to 0, so the -0.5 row accepts either sign.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},    {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {0.49f, 0}, {0.51f, 1}, {-0.51f, -1}, {7.0f, 7},  {1e9f, 1e9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::Round(c.in), c.out);
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out));
    }
}

TEST(MathfTests, FloatToIntSaturatesAndTruncates) {
    EXPECT_EQ(Mathf::FloatToIntSaturating(std::nanf("")), 0);
    EXPECT_EQ(Mathf::FloatToIntSaturating(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloatToIntSaturating(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::FloatToIntSaturating(Mathf::Infinity), INT_MAX);
    // 2147483648 is one more than INT_MAX, and a plain cast of it would be undefined; -2147483648
    // on the next line fits exactly.
    EXPECT_EQ(Mathf::FloatToIntSaturating(2147483648.0f), INT_MAX);
    EXPECT_EQ(Mathf::FloatToIntSaturating(-2147483648.0f), INT_MIN);
    EXPECT_EQ(Mathf::FloatToIntSaturating(-2.9f), -2);
    EXPECT_EQ(Mathf::FloatToIntSaturating(2.9f), 2);
    EXPECT_EQ(Mathf::FloorToInt(-2.1f), -3);
    EXPECT_EQ(Mathf::CeilToInt(-2.9f), -2);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(MathfTests, LerpsClampTheirFactor) {
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_EQ(Mathf::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    // From 350 to 10 the short way is +20, so halfway is 360; the result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    // An empty range has no meaningful factor, and 0 is returned instead of a division by zero.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 3), 0);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 20), 1);
    EXPECT_EQ(Mathf::Clamp01(-3), 0);
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1);
}

TEST(MathfTests, MoveTowardsLandsExactly) {
    float v = 0;
    int steps = 0;
    // The step cap keeps a MoveTowards that never lands exactly from hanging the test.
    while (v != 1.0f && steps < 100) {
        v = Mathf::MoveTowards(v, 1.0f, 0.3f);
        ++steps;
    }
    EXPECT_EQ(v, 1.0f);
    // The value goes 0.3, 0.6, 0.9, and the fourth step snaps to 1 because less than 0.3 is left.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(Mathf::MoveTowards(5, -5, 100), -5);
    // Only 20 degrees are left, less than the step of 30, so the target comes back as given: 10,
    // not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
}

TEST(MathfTests, RepeatPingPongAndDeltaAngleEdges) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // PingPong has a period of twice the length: for t = -1 and length 3, t wraps to 5 and folds
    // back to 1, while Repeat gives 2. For -1e-7 and 360, adding the length rounds to 360 in
    // float, yet Repeat must stay below the length, hence 0.
    const Case cases[] = {{0, 3, 0, 0},          {3, 3, 0, 3}, {4, 3, 1, 2},
                          {-1, 3, 2, 1},         {6, 3, 0, 0}, {-1e-7f, 360, 0, 1e-7f},
                          {7.5f, 5, 2.5f, 2.5f}, {1, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " / " << c.length);
        float r = Mathf::Repeat(c.t, c.length);
        EXPECT_FLOAT_EQ(r, c.repeat);
        // With length 0 no result can be both 0 and below the length, so the upper bound is
        // skipped.
        if (c.length > 0) {
            EXPECT_LT(r, c.length);
        }
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f);
    }
    struct Delta {
        float a, b, d;
    };
    // Results lie in (-180, 180]: 181 becomes -179, and an exact half turn is +180 whichever way
    // it was given.
    const Delta deltas[] = {{0, 180, 180}, {0, 181, -179}, {10, 350, -20}, {350, 10, 20},
                            {0, 540, 180}, {0, -180, 180}, {720, 0, 0}};
    for (const auto& c : deltas) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.d);
    }
}

TEST(MathfTests, SmoothDampConvergesWithVelocityState) {
    float v = 0, x = 0;
    for (int i = 0; i < 300; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_NEAR(x, 10, 1e-3f);
    EXPECT_NEAR(v, 0, 1e-2f);
    // Never overshoots.
    v = 0;
    x = 0;
    for (int i = 0; i < 300; ++i) {
        x = Mathf::SmoothDamp(x, 1, v, 0.1f, Mathf::Infinity, 0.05f);
        ASSERT_LE(x, 1.0f);
    }
    // Speed limit.
    v = 0;
    x = Mathf::SmoothDamp(0, 100, v, 1.0f, 2.0f, 0.1f);
    // A top speed of 2 over 0.1 s allows about 0.2 of travel; 0.25 leaves some margin.
    EXPECT_LT(x, 0.25f);
}

TEST(MathfTests, SmoothDampToleratesZeroTimes) {
    float v = 0;
    float x = Mathf::SmoothDamp(0, 5, v, 0.0f, Mathf::Infinity, 0.02f);
    EXPECT_FALSE(std::isnan(x));
    EXPECT_FALSE(std::isnan(v));
    EXPECT_NEAR(x, 5, 1e-3f);  // the minimum smoothing time gets there in one step
    v = 0;
    // No time passes and there is no distance to cover, so a velocity computed as distance over
    // time would be 0 / 0.
    x = Mathf::SmoothDamp(3, 3, v, 0.0f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(x, 3);
    EXPECT_FALSE(std::isnan(v));
    v = 0;
    x = Mathf::SmoothDamp(3, 3, v, 0.2f, Mathf::Infinity, 0.02f);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(v, 0);
    float va = 0;
    float a = 350;
    for (int i = 0; i < 500; ++i) a = Mathf::SmoothDampAngle(a, 10, va, 0.1f, Mathf::Infinity, 0.02f);
    // The angle runs on past 360 without wrapping, so it is compared with 10 through DeltaAngle.
    EXPECT_NEAR(Mathf::DeltaAngle(a, 10), 0, 1e-3f);
    EXPECT_GT(a, 350);  // went the short way up through 360
}

TEST(MathfTests, ApproximatelyAndFmod) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Fmod keeps the sign of the dividend, unlike Repeat, which returns a value from 0 up to the
    // length.
    EXPECT_EQ(Mathf::Fmod(-370, 360), -10);
    EXPECT_EQ(Mathf::Fmod(370, 360), 10);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
}
