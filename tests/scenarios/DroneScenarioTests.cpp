// The drone range with the real physics: the drone takes off, climbs over the wall in its way
// and comes back down, fires a burst at the player who walks up to it, and dies once when the
// player's shots bring its health to zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/FlowTypes.h"
#include "game/online/OnlineTypes.h"
#include "game/enemies/drone/FlyingMovementController.h"
#include "game/enemies/drone/FlyingObjectDamaged.h"
#include "game/enemies/drone/FlyingObjectStatesController.h"
#include "game/weapons/CubePickupManager.h"
#include "game/weapons/Stats.h"
#include "enemies/EnemyRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kWallTop = 10.0f;
constexpr float kWallHalfDepth = 0.5f;
constexpr float kDroneHalfSize = 0.7f, kDroneHalfHeight = 0.3f;  // the template's body box

class DroneRangeScenario : public testing_support::EnemyFixture {
protected:
    void SetUp() override {
        // The range's player carries the game's HUD.
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        // The levels carry the online services.
        game::RegisterOnlineTypes(engine::TypeRegistry::Instance());
        engine::InstallSceneManagement(*engine);
        engine::SceneManager::LoadScene("DroneRange");
        Step(2);
        drone = GameObject::Find("Drone");
        ASSERT_NE(drone, nullptr);
        player = engine::FindObjectOfType<game::FPSPlayer>();
        ASSERT_NE(player, nullptr);
        body = player->GetComponent<engine::Rigidbody>();
        cubes = engine::FindObjectOfType<game::CubePickupManager>();
        ASSERT_NE(cubes, nullptr);
        Settle();
    }
    Vector3 DronePosition() const { return drone->transform()->position(); }
    void PlacePlayer(const Vector3& feet) {
        body->SetPosition(feet + Vector3(0, 1.1f, 0));
        body->SetVelocity(Vector3::zero());
    }
    int ActiveCubes() const {
        int n = 0;
        for (auto& c : cubes->pool)
            if (c && c->gameObject()->activeSelf()) ++n;
        return n;
    }

    GameObject* drone = nullptr;
    game::FPSPlayer* player = nullptr;
    engine::Rigidbody* body = nullptr;
    game::CubePickupManager* cubes = nullptr;
};

TEST_F(DroneRangeScenario, TheDroneClimbsOverTheWallFiresABurstAtThePlayerAndDiesOnceUnderFire) {
    auto* flight = drone->GetComponent<game::FlyingMovementController>();
    auto* brain = drone->GetComponent<game::FlyingObjectStatesController>();
    float healthy = player->hitPoints;
    float flyingHeight = -1.0f, highest = 0.0f;
    bool throughWall = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            Vector3 p = DronePosition();
            if (brain->startStates && flyingHeight < 0.0f) flyingHeight = p.y;
            highest = std::max(highest, p.y);
            if (std::abs(p.z) < kWallHalfDepth && p.y < kWallTop) throughWall = true;
            return p.z > kWallHalfDepth + kDroneHalfSize;
        },
        30.0f))
        << "the drone crossed the wall; it is at " << DronePosition().y << " height, " << DronePosition().z;
    EXPECT_FALSE(throughWall) << "it went over the wall, not through it";
    EXPECT_GT(highest, kWallTop + kDroneHalfHeight);
    ASSERT_GT(flyingHeight, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return DronePosition().y <= flyingHeight; }, 10.0f)) << "it comes back down";
    EXPECT_GT(DronePosition().y, flyingHeight - 0.2f) << "to its flying height, one step below at most";
    EXPECT_EQ(player->hitPoints, healthy) << "far off, the player was left alone";

    // The player walks up in front of it, in its line of fire.
    Vector3 at = DronePosition();
    PlacePlayer({at.x, 0, at.z + 12});
    ASSERT_TRUE(RunUntil([&] { return player->hitPoints < healthy; }, 8.0f)) << "a burst hit the player";
    EXPECT_EQ(brain->controllerStates, game::FlyingObjectStatesController::ControllerStates::ATTACK);

    // He fires back; two killing shots land in the same frame.
    auto* health = drone->GetComponent<game::FlyingObjectDamaged>();
    engine::Ref<GameObject> target = drone;
    Vector3 eye = body->position() + Vector3(0, 0.6f, 0);
    Vector3 aim = (DronePosition() - eye).normalized();
    engine::RaycastHit hit;
    // A rifle's shot meets level geometry and enemy bodies, not the drone's bullets.
    int shotMask = engine::LayerMask::GetMask({"Default", "Static", "NPCs"});
    ASSERT_TRUE(engine::Physics::Raycast(eye, aim, hit, 100.0f, shotMask));
    ASSERT_EQ(hit.collider->gameObject(), drone) << hit.collider->gameObject()->GetName();
    auto* intake = hit.collider->gameObject()->GetComponent<game::Stats>();
    ASSERT_NE(intake, nullptr);
    ASSERT_LT(health->health, 1000.0f);
    intake->Damage(1000.0f, aim, eye);
    intake->Damage(1000.0f, aim, eye);
    EXPECT_EQ(ActiveCubes(), brain->numberOfCubes * game::CubePickupManager::CubesPerEnemy)
        << "one set of cube bursts";
    EXPECT_FALSE(flight->startCheckingObstacles);
    Step(2);
    EXPECT_FALSE(target.Alive());
}

}  // namespace
