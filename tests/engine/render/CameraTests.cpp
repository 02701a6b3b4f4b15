/*
 * Checks how a camera maps world points to the screen and back, and which camera counts as the
 * main one. The fixture registers the render types and fixes the screen at 1600 by 900, so
 * expected pixels can be worked out by hand. One test pins absolute positions, the next sends
 * points through projection, back again and along rays, and the last switches cameras off in turn
 * and asks for the main one after each step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineFixture {
protected:
    CameraTest() {
        RegisterRenderTypes(TypeRegistry::Instance());
        Screen::SetResolution(1600, 900);
    }
    // The resolution is static state of Screen and would otherwise carry over into tests that run
    // later in the same process.
    ~CameraTest() override { Screen::Reset(); }

    Camera* MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
        GameObject* g = Make(name);
        g->tag = tag;
        return g->AddComponent<Camera>();
    }

    // Projects p onto the ray's line and measures the gap that is left. The dot product is a
    // length along the ray only while the direction has unit length. A point behind the origin is
    // measured against the extended line, so a ray pointing backwards must be caught separately.
    static float DistanceToRay(const Ray& ray, const Vector3& p) {
        Vector3 along = ray.direction * Vector3::Dot(p - ray.origin, ray.direction);
        return Vector3::Distance(ray.origin + along, p);
    }
};

TEST_F(CameraTest, ProjectionPutsKnownPointsWhereExpected) {
    Camera* cam = MakeCamera("Eye");
    // tan(30°) is about 0.577, so the half height is about 5.77 m and the half width 5.77 * 16 /
    // 9, about 10.26 m.
    float halfHeight = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);  // 60 degree field of view at 10 m
    float halfWidth = halfHeight * 1600.0f / 900.0f;

    Vector3 centre = cam->WorldToScreenPoint(Vector3(0, 0, 10));
    EXPECT_NEAR(centre.x, 800.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 450.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-5f);
    Vector3 topRight = cam->WorldToScreenPoint(Vector3(halfWidth, halfHeight, 10));
    EXPECT_NEAR(topRight.x, 1600.0f, 1e-2f) << "+X is to the right";
    EXPECT_NEAR(topRight.y, 900.0f, 1e-2f) << "+Y is up, the origin at the bottom left";
    Vector3 viewport = cam->WorldToViewportPoint(Vector3(-halfWidth, -halfHeight, 10));
    EXPECT_NEAR(viewport.x, 0.0f, 1e-5f);
    EXPECT_NEAR(viewport.y, 0.0f, 1e-5f);

    cam->rect = Rect(0.5f, 0, 0.5f, 1);  // right half of the screen
    EXPECT_NEAR(cam->aspect(), 800.0f / 900.0f, 1e-6f);
    // The half starts at pixel 800 and is 800 wide, so its centre is 800 + 400 = 1200: screen
    // points count from the corner of the whole screen, not of the rect.
    EXPECT_NEAR(cam->WorldToScreenPoint(Vector3(0, 0, 10)).x, 1200.0f, 1e-3f);
}

TEST_F(CameraTest, ScreenPointsAndRaysRoundTrip) {
    struct Setup {
        const char* name;
        Vector3 position;
        Vector3 euler;
        bool orthographic;
    };
    const Vector3 points[] = {{0, 0, 5}, {3, -2, 12}, {-7, 4, 30}, {0.5f, 0.25f, 1}};
    for (auto setup : {Setup{"perspective at origin", {0, 0, 0}, {0, 0, 0}, false},
                       Setup{"turned and moved", {4, 2, -6}, {15, 40, 10}, false},
                       Setup{"orthographic", {1, 1, -3}, {0, -20, 0}, true}}) {
        Camera* cam = MakeCamera(setup.name);
        cam->transform()->SetPosition(setup.position);
        cam->transform()->SetEulerAngles(setup.euler);
        cam->orthographic = setup.orthographic;
        for (const Vector3& local : points) {
            // Points placed in front of the camera, whatever its pose.
            Vector3 world = cam->transform()->TransformPoint(local);
            SCOPED_TRACE(std::string(setup.name) + " at " + world.ToString());
            Vector3 screen = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-4f) << "z is the distance along the view axis";
            Vector3 back = cam->ScreenToWorldPoint(screen);
            EXPECT_NEAR(Vector3::Distance(back, world), 0.0f, 1e-3f);
            Ray ray = cam->ScreenPointToRay(screen);
            EXPECT_NEAR(DistanceToRay(ray, world), 0.0f, 1e-3f);
            // Only the depth along forward is compared, because orthographic rays start at
            // different places across the near plane.
            EXPECT_NEAR(Vector3::Dot(ray.origin - cam->transform()->position(), cam->transform()->forward()),
                        cam->nearClipPlane, 1e-4f)
                << "rays start on the near plane";
            EXPECT_GT(Vector3::Dot(ray.direction, cam->transform()->forward()), 0.0f);
        }
        Object::Destroy(cam->gameObject());
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera("Weapon camera");
    Camera* first = MakeCamera("Main", "MainCamera");
    Camera* second = MakeCamera("Spare", "MainCamera");
    // The untagged camera is older but is passed over; it still counts towards the total.
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCamerasCount(), 3);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first) << "scene order, not the order of enabling";
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    // The destroyed camera drops out at once, with no frame in between. The camera left over is
    // untagged and does not step in as the main one.
    Object::Destroy(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().front(), other);
}

}  // namespace
