/*
 * Checks the ranges, edge cases and repeatability of a random generator whose state is shared
 * through static functions. Each test therefore seeds it first, which makes its draws independent
 * of test order. Loops over many draws use ASSERT so that the first bad value ends the test
 * instead of flooding the log.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/math/Random.h"

using engine::Random;

TEST(RandomTests, ReversedIntBoundsStayInsideTheHalfOpenRange) {
    Random::InitState(1234);
    bool sawTop = false;
    for (int i = 0; i < 200000; ++i) {
        // The first bound is included and the second excluded even when reversed, so the possible
        // values are -99 to 100.
        int v = Random::Range(100, -100);
        ASSERT_NE(v, -100);
        ASSERT_GE(v, -99);
        ASSERT_LE(v, 100);
        sawTop |= v == 100;
    }
    // With 200 possible values, 200000 draws hit each about 1000 times, so a missing 100 means
    // that it can't be drawn.
    EXPECT_TRUE(sawTop);
}

TEST(RandomTests, IntRangeEdges) {
    Random::InitState(7);
    bool sawMin = false;
    for (int i = 0; i < 10000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawMin |= v == 0;
    }
    EXPECT_TRUE(sawMin);
    // Equal bounds give an empty range, and the bound itself is returned.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 6), 5);
    EXPECT_EQ(Random::Range(6, 5), 6);
    // This span is 4294967295, which overflows a signed int, so the width has to be computed in a
    // wider or unsigned type.
    int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST(RandomTests, FloatRangeIsInclusive) {
    Random::InitState(99);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 10000; ++i) {
        float v = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        // Float bounds may be reversed as well; both ends stay allowed.
        float r = Random::Range(1.0f, -1.0f);
        ASSERT_GE(r, -1.0f);
        ASSERT_LE(r, 1.0f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST(RandomTests, SeedReplaysTheSameSequence) {
    // Mixes the kinds of draw so that a replay also shows that each uses up the same amount of
    // generator state.
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::value());
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-5.0f, 5.0f));
            out.push_back(Random::insideUnitSphere().x);
        }
        return out;
    };
    Random::InitState(42);
    auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);

    Random::InitState(42);
    auto saved = Random::state();
    float a = Random::value();
    // The state was saved before the draw, so restoring it must produce the same value again.
    Random::SetState(saved);
    EXPECT_EQ(Random::value(), a);
}

TEST(RandomTests, KnownFirstValuesAreStable) {
    // mt19937 is specified exactly; these pin the conversion so every platform draws the same.
    Random::InitState(5489);
    EXPECT_EQ(Random::NextUInt(), 3499211612u);
    Random::InitState(5489);
    // Dividing by 4294967295, the largest 32-bit draw, maps that draw to exactly 1, which is why
    // value() includes 1.
    EXPECT_FLOAT_EQ(Random::value(), static_cast<float>(3499211612.0 / 4294967295.0));
}

TEST(RandomTests, GeometricSamplesHaveTheirShape) {
    Random::InitState(3);
    for (int i = 0; i < 1000; ++i) {
        // The squared length is enough for a comparison with 1 and avoids a square root.
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        auto q = Random::rotation();
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    }
}
