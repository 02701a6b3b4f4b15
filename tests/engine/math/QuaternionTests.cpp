/*
 * Verifies quaternion construction, composition, read-back as Euler angles and interpolation,
 * mostly by rotating axis vectors and comparing where they end up. Comparing rotated vectors or
 * whole rotations avoids depending on the sign of the quaternion or on one choice of angles.
 * Degenerate inputs such as zero vectors, opposite directions and the pitch pole have cases of
 * their own, since the usual formulas break down there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"

using namespace engine;

namespace {
// Compares each component with an adjustable tolerance, for results whose trigonometric error may
// be more than the vector's own == accepts. The checks don't stop the test, so all three
// components get reported; callers add a SCOPED_TRACE to tell which case failed.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(QuaternionTests, EulerFollowsTheLeftHandedConvention) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::up(), Vector3::left()},
        // Z first, then X, then Y: roll 90 puts right on up, pitch 90 puts up on forward, yaw 90 puts forward
        // on right.
        {{90, 90, 90}, Vector3::right(), Vector3::right()},
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.ToString() << " * " << c.in.ToString());
        ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
    }
    // The arguments are in x, y, z order, but the product is Y * X * Z: the rightmost factor is
    // applied first, so roll comes before pitch and pitch before yaw.
    EXPECT_EQ(Quaternion::Euler(10, 20, 30), Quaternion::AngleAxis(20, Vector3::up()) *
                                                 Quaternion::AngleAxis(10, Vector3::right()) *
                                                 Quaternion::AngleAxis(30, Vector3::forward()));
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
}

TEST(QuaternionTests, EulerAnglesReadBackIn0To360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Negative angles come back with 360 added, so -10 reads as 350 and -89 as 271, and full turns
    // drop out.
    const Case cases[] = {
        {{-10, 0, 0}, {350, 0, 0}},         {{0, 0, 0}, {0, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},         {{30, 45, 60}, {30, 45, 60}},
        {{-45, 200, -30}, {315, 200, 330}}, {{89, 10, 20}, {89, 10, 20}},
        {{-89, 10, 20}, {271, 10, 20}},     {{0, 360, 0}, {0, 0, 0}},
        {{0, 720.5f, 0}, {0, 0.5f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.ToString());
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The range is half open: an input of 360 has to read back as 0, not 360.
            EXPECT_LT(e[i], 360.0f);
        }
        // The tolerance is wider here because small float errors grow when a pitch near 89 degrees
        // is turned back into an angle.
        ExpectNear(e, c.out, 2e-3f);
    }
    // At the pole the rotation survives even though roll folds into yaw.
    Quaternion pole = Quaternion::Euler(90, 30, 40);
    // With pitch at 90, yaw and roll turn about the same axis, so the angles are not unique and
    // only the rotations can be compared.
    EXPECT_EQ(Quaternion::Euler(pole.eulerAngles()), pole);
}

TEST(QuaternionTests, EqualityAndInverse) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // Negating all four components describes the same rotation, and == has to treat the two as
    // equal.
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    EXPECT_NE(q, Quaternion::identity());
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
    EXPECT_EQ(Quaternion(), Quaternion::identity());
    Vector3 v(1, 2, 3);
    EXPECT_EQ(Quaternion::Inverse(q) * (q * v), v);
}

TEST(QuaternionTests, LookRotationHandlesDegenerateInput) {
    Quaternion zero = Quaternion::LookRotation(Vector3::zero());
    EXPECT_EQ(zero, Quaternion::identity());
    EXPECT_FALSE(std::isnan(zero.x) || std::isnan(zero.w));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right()) * Vector3::up(), Vector3::up());
    // Straight down is parallel to world up, so their cross product is zero and gives no right
    // axis; a naive normalization would yield NaN.
    Quaternion down = Quaternion::LookRotation(Vector3::down());
    EXPECT_FALSE(std::isnan(down.x) || std::isnan(down.w));
    EXPECT_EQ(down * Vector3::forward(), Vector3::down());
    Vector3 dir = Vector3(1, 2, 3).normalized();
    EXPECT_EQ(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward(), Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTests, FromToSlerpRotateTowardsAndAngle) {
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()), Quaternion::Euler(0, 90, 0));
    // Opposite vectors leave the rotation axis open, so the test checks where up lands and not a
    // particular quaternion.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    // Without clamping, a factor of 2 carries the 90 degree turn on to 180.
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(Quaternion::Lerp(a, b, 1.0f), b);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3f);
    // The step is in degrees; in the next check 100 exceeds the 90 available and stops at b
    // without overshooting.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 100), b);
    float angle;
    Vector3 axis;
    Quaternion::AngleAxis(60, Vector3::up()).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60, 1e-3f);
    EXPECT_EQ(axis, Vector3::up());
    // A zero axis defines no rotation, so the angle is ignored and the identity returned.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}
