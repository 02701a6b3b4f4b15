/*
 * Checks matrices, bounds, rays, planes, rects and colours against values worked out by hand. The
 * cases pin conventions that callers depend on, such as storage order, clip depth range, inclusive
 * or exclusive edges and rounding of colour channels. Each test builds its own values and shares
 * no state with the others.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

using namespace engine;

TEST(MathGeometryTests, MatrixTrsInverseAndPoints) {
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));
    // Scale, then rotate, then translate: (0,0,1) becomes (0,0,2), yaw 90 turns it to (2,0,0), and
    // adding (1,2,3) gives (3,2,3). MultiplyVector leaves out the last step.
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3::forward()), Vector3(3, 2, 3));
    EXPECT_EQ(m.MultiplyVector(Vector3::forward()), Vector3(2, 0, 0));
    EXPECT_EQ(m.MultiplyPoint(Vector3::forward()), Vector3(3, 2, 3));
    EXPECT_EQ(m.inverse().MultiplyPoint3x4(Vector3(3, 2, 3)), Vector3::forward());
    Matrix4x4 id = m * m.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(id.Get(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
    EXPECT_EQ(m.Get(0, 3), 1);  // translation lives in the last column
    EXPECT_EQ(m.m[12], 1);      // column-major storage
    Matrix4x4 p = Matrix4x4::Perspective(90, 1, 1, 100);
    // The camera looks down negative z: the near plane at -1 maps to depth -1 and the far plane at
    // -100 to +1.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -1)).z, -1, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -100)).z, 1, 1e-5f);
    // A zero scale can't be inverted; the result is the zero matrix rather than infinities or NaN.
    EXPECT_EQ(Matrix4x4::Scale(Vector3::zero()).inverse(), Matrix4x4::zero());
}

TEST(MathGeometryTests, BoundsRayPlaneRect) {
    // The second argument is the full size, so the box reaches 1 unit each way from its centre.
    Bounds b(Vector3::zero(), Vector3(2, 2, 2));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
    EXPECT_FALSE(b.Contains(Vector3(1.1f, 0, 0)));
    EXPECT_EQ(b.ClosestPoint(Vector3(5, 0.5f, -5)), Vector3(1, 0.5f, -1));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    // The grown box ends at x = 3, exactly where the other one (3 to 5) starts, so touching faces
    // count as intersecting.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(4, 0, 0), Vector3(2, 2, 2))));
    float d = 0;
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(0, 0, -10), Vector3::forward()), d));
    EXPECT_FLOAT_EQ(d, 9);

    Ray ray(Vector3(0, 10, 0), Vector3(0, -5, 0));
    // The ray normalizes its direction, which makes GetPoint(3) travel 3 units and not 15.
    EXPECT_EQ(ray.direction, Vector3::down());
    EXPECT_EQ(ray.GetPoint(3), Vector3(0, 7, 0));
    Plane ground(Vector3::up(), Vector3::zero());
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(ray, enter));
    EXPECT_FLOAT_EQ(enter, 10);
    // A parallel ray and one that points away from the plane both miss.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 1, 0), Vector3::right()), enter));
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 1, 0), Vector3::up()), enter));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(0, -2, 0)), -2);
    EXPECT_TRUE(ground.GetSide(Vector3(0, 1, 0)));

    Rect r = Rect::MinMaxRect(0, 0, 10, 5);
    // The minimum corner is inside the rect, the maximum corner is not.
    EXPECT_TRUE(r.Contains(Vector2(0, 0)));
    EXPECT_FALSE(r.Contains(Vector2(10, 5)));
    EXPECT_EQ(r.center(), Vector2(5, 2.5f));
}

TEST(MathGeometryTests, ColorsAndConversions) {
    // Channels are clamped to 0..1 first and then truncated: 0.5 * 255 = 127.5 becomes 127.
    EXPECT_EQ(Color32(Color(1, 0.5f, 2, -1)), Color32(255, 127, 255, 0));
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
    EXPECT_EQ(ToHtmlRGB(Color::red()), "#FF0000");
    EXPECT_EQ(ToHtmlRGB(Color(0.2f, 0.4f, 1)), "#3366FF");
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
    EXPECT_EQ(Color::red() * Color::gray(), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(Color().a, 1);
    Color parsed;
    EXPECT_TRUE(TryParseHtmlString("#3366FF", parsed));
    EXPECT_EQ(ToHtmlRGB(parsed), "#3366FF");
    EXPECT_FALSE(TryParseHtmlString("#12", parsed));
}
