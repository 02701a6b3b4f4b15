/*
 * Covers the vector types: tolerant equality, products, projections, angles and the functions that
 * move one vector towards another. Most checks rely on the approximate ==, so its tolerance is
 * pinned first, and tests that need an exact landing compare single components instead.
 * Zero-length and opposite vectors are included because they have no direction or no unique path
 * between them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"

using namespace engine;

TEST(VectorTests, EqualityIsApproximate) {
    // A difference of 0.000005 still counts as equal, while 0.00002 on the next line does not.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000005f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.00002f));
    EXPECT_EQ(Vector2(1, 2), Vector2(1.000001f, 2));
    EXPECT_NE(Vector4(0, 0, 0, 1), Vector4(0, 0, 0, 1.1f));
}

TEST(VectorTests, BasicsAndConversions) {
    Vector3 v(3, 4, 0);
    EXPECT_EQ(v.magnitude(), 5);
    EXPECT_EQ(v.sqrMagnitude(), 25);
    EXPECT_EQ(v.normalized(), Vector3(0.6f, 0.8f, 0));
    // A zero vector has no direction; it stays zero instead of turning into NaN.
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_EQ(v[1], 4);
    // The order of the operands matters: swapping them would give left instead of right.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector3::FromVector2(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)).w, 0);
    EXPECT_EQ(2.0f * v - v / 1.0f, v);
    EXPECT_EQ(v.ToString(), "(3.00, 4.00, 0.00)");
}

TEST(VectorTests, LerpClampsAndMoveTowardsLands) {
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 3), Vector3::one());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2), Vector3(2, 2, 2));
    Vector3 p;
    const Vector3 target(1, 1, 1);
    // The distance is sqrt(3), about 1.73, so four steps of 0.5 arrive and the other six must
    // leave the point where it is.
    for (int i = 0; i < 10; ++i) p = Vector3::MoveTowards(p, target, 0.5f);
    // Components are compared as floats because the vector == would also accept a near miss.
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.y, 1.0f);
    EXPECT_EQ(p.z, 1.0f);
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(10, 0, 0), 2), Vector3(2, 0, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(1, 0, 0), 2), Vector3(1, 0, 0));
}

TEST(VectorTests, AnglesProjectionsAndReflection) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::right()), 90);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::back()), 180);
    // No angle is defined against a zero vector, and the result is 0.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90);
    // The target has length 2, so the projection must divide by its squared length: 2 / 4 *
    // (2,0,0) = (1,0,0).
    EXPECT_EQ(Vector3::Project(Vector3(1, 1, 0), Vector3(2, 0, 0)), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 1, 0), Vector3::up()), Vector3(1, 0, 0));
    // v - 2 * dot(v, n) * n, with a dot product of -1, gives (1,-1,0) + (0,2,0) = (1,1,0).
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up()), Vector2(1, 1));
}

TEST(VectorTests, SlerpAndRotateTowards) {
    EXPECT_EQ(Vector3::Slerp(Vector3::forward(), Vector3::right(), 0.5f),
              Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)));
    // The factor is clamped to 1, and length is interpolated along with direction, so the end
    // result has length 3.
    EXPECT_EQ(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3, 1.5f), Vector3::right() * 3);
    // Between opposite directions any perpendicular route is valid, so only the length and the
    // right angle to the start are checked.
    Vector3 opposite = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    EXPECT_NEAR(opposite.magnitude(), 1, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(opposite, Vector3::forward()), 0, 1e-5f);
    // The angle limit is in radians, hence Deg2Rad. The last argument limits the change in length
    // and can be 0 because both vectors have length 1.
    Vector3 r = Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 45 * Mathf::Deg2Rad, 0);
    EXPECT_EQ(r, Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)));
}

TEST(VectorTests, SmoothDampConvergesWithoutNaN) {
    Vector3 vel, p;
    const Vector3 target(5, -2, 1);
    // 400 frames at 1/60 s are about 6.7 s, over 30 times the smoothing time, which leaves ample
    // time to settle.
    for (int i = 0; i < 400; ++i)
        p = Vector3::SmoothDamp(p, target, vel, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_EQ(p, target);
    vel = Vector3::zero();
    // A smoothing time of 0 must not lead to a division by zero in the position or the velocity.
    p = Vector3::SmoothDamp(Vector3::zero(), target, vel, 0.0f, Mathf::Infinity, 0.02f);
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(vel.x));
    p = Vector3::SmoothDamp(target, target, vel, 0.0f, Mathf::Infinity, 0.0f);
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(vel.x));
    Vector2 v2;
    Vector2 q = Vector2::SmoothDamp(Vector2::zero(), Vector2::one(), v2, 0.1f, Mathf::Infinity, 0.02f);
    EXPECT_GT(q.x, 0);
}
