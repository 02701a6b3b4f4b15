// The helicopter from its template over a level with real physics and navigation: it takes off,
// patrols its waypoints, starts a gun run on the player once he is in range, and dies under his
// fire with one set of cube bursts.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/HelicopterRig.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Prefabs.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using States = game::HelicopterStatesController::States;

class HelicopterScenario : public testing_support::HelicopterFixture {
protected:
    void SetUp() override {
        Floor(120.0f);
        BuildNavigation();
        BuildPlayer({0, 0, -90});
        cubes = Cubes(0);
        testing_support::HelicopterLayout layout;
        layout.patrol = {{-30, 0, 30}, {30, 0, 30}};
        AuxObjects(layout);
        engine::Prefab* prefab = engine::Prefabs::Load("Helicopter");
        ASSERT_NE(prefab, nullptr);
        heli = GameObject::Instantiate(prefab->root(), Vector3::zero(), engine::Quaternion::identity());
        ASSERT_NE(heli, nullptr);
        brain = heli->GetComponent<game::HelicopterStatesController>();
        movement = heli->GetComponent<game::HelicopterMovement>();
        gun = heli->GetComponent<game::HelicopterAttack>();
        agent = heli->GetComponent<engine::NavMeshAgent>();
    }
    void PlacePlayer(const Vector3& feet) {
        rig.body->SetPosition(feet + Vector3(0, 1.1f, 0));
        rig.body->SetVelocity(Vector3::zero());
    }
    static float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

    GameObject* heli = nullptr;
    game::HelicopterStatesController* brain = nullptr;
    game::HelicopterMovement* movement = nullptr;
    game::HelicopterAttack* gun = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    game::CubePickupManager* cubes = nullptr;
};

TEST_F(HelicopterScenario, ItTakesOffPatrolsAttacksThePlayerAndDiesOnceIntoCubes) {
    engine::Ref<GameObject> alive = heli;
    Settle();  // the player's start-of-level reset
    float health = rig.fps->hitPoints;
    ASSERT_TRUE(RunUntil([&] { return movement->startMoving; }, 5.0f)) << "take-off ends";
    Step();
    EXPECT_FLOAT_EQ(agent->baseOffset, 24.0f);
    EXPECT_NEAR(heli->transform()->position().y - agent->nextPosition().y, 24.0f, 1e-3f) << "above the mesh";

    // The patrol: both waypoints, in turn, at the flying height; the player is far away.
    Vector3 first(-30, 0, 30), second(30, 0, 30);
    float nearFirst = 1e9f, nearSecond = 1e9f;
    bool bothVisited = RunUntil(
        [&] {
            Vector3 at = heli->transform()->position();
            nearFirst = std::min(nearFirst, Flat(at, first));
            if (nearFirst < 1.0f) nearSecond = std::min(nearSecond, Flat(at, second));
            return nearSecond < 1.0f;
        },
        30.0f);
    ASSERT_TRUE(bothVisited) << "closest to the first " << nearFirst << ", to the second " << nearSecond;
    EXPECT_EQ(brain->currentState, States::FLYING);
    EXPECT_FLOAT_EQ(rig.fps->hitPoints, health);

    // The player walks into range below it: a gun run, low, firing.
    Vector3 at = heli->transform()->position();
    PlacePlayer({at.x, 0, at.z - 25.0f});
    ASSERT_TRUE(RunUntil(
        [&] { return brain->currentState == States::ATTACKING && gun->checkForPlayerInSight; }, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return rig.fps->hitPoints < health; }, 8.0f)) << "the bursts reach him";
    EXPECT_FALSE(brain->secondaryAttackActivated);
    EXPECT_LE(agent->baseOffset, 18.0f + 1e-4f);
    EXPECT_GE(agent->baseOffset, 18.0f - 1e-4f);

    // He fires back; the last volley lands several hits in the frame of death.
    auto shoot = [&](int hits) {
        Vector3 eye = rig.body->position() + Vector3(0, 0.6f, 0);
        Vector3 aim = heli->transform()->position();
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(eye, (aim - eye).normalized(), hit, 200.0f));
        ASSERT_EQ(hit.collider->gameObject(), heli) << "the shot meets the helicopter's body";
        // A volley (pellets, a blast) finds its targets first and then deals every hit.
        game::Stats* intake = hit.collider->gameObject()->GetComponent<game::Stats>();
        ASSERT_NE(intake, nullptr);
        for (int i = 0; i < hits; ++i) intake->Damage(100.0f, (aim - eye).normalized(), eye);
    };
    for (int i = 0; i < 9; ++i) {
        shoot(1);
        Step();
    }
    ASSERT_TRUE(alive);
    shoot(4);
    Step();
    EXPECT_FALSE(alive) << "destroyed at the end of the frame of death";
    int launched = 0;
    for (GameObject* g : engine::FindObjectsOfType<GameObject>())
        if (g->GetComponent<game::CubePickup>()) ++launched;
    EXPECT_EQ(launched, 2 * game::CubePickupManager::CubesPerEnemy) << "one burst per body material, once";
    RunFor(1.0f);
    EXPECT_FALSE(log->Contains("Helicopter")) << "nothing of the helicopter went missing";
}

}  // namespace
