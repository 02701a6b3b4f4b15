// The flying drone from its template on a real floor: take-off and patrol, the figure-eight's
// volley window, the brain's timers, the burst rhythm and bullets from its own pool, the health
// with its flash and its single death.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Prefabs.h"
#include "engine/time/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/drone/FlyingMovementController.h"
#include "game/enemies/drone/FlyingObjectAnimations.h"
#include "game/enemies/drone/FlyingObjectAttack.h"
#include "game/enemies/drone/FlyingObjectDamaged.h"
#include "game/enemies/drone/FlyingObjectStatesController.h"
#include "game/enemies/helicopter/BulletPooling.h"
#include "enemies/EnemyRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using State = game::FlyingObjectStatesController::ControllerStates;

struct Drone {
    GameObject* object = nullptr;
    game::FlyingMovementController* flight = nullptr;
    game::FlyingObjectStatesController* brain = nullptr;
    game::FlyingObjectAttack* gun = nullptr;
    game::FlyingObjectDamaged* health = nullptr;
    game::BulletPooling* pool = nullptr;
};

class DroneTest : public testing_support::EnemyFixture {
protected:
    /// The template's drone with its feet at `at`, flying a patrol through `patrol`.
    Drone MakeDrone(const Vector3& at, const std::vector<Vector3>& patrol = {{0, 6, 40}}) {
        engine::Prefab* templ = engine::Prefabs::Load("Drone");
        EXPECT_NE(templ, nullptr);
        Drone d;
        d.object = GameObject::Instantiate(templ->root(), at, engine::Quaternion::identity());
        d.flight = d.object->GetComponent<game::FlyingMovementController>();
        d.brain = d.object->GetComponent<game::FlyingObjectStatesController>();
        d.gun = d.object->GetComponent<game::FlyingObjectAttack>();
        d.health = d.object->GetComponent<game::FlyingObjectDamaged>();
        d.pool = d.object->GetComponent<game::BulletPooling>();
        for (const Vector3& p : patrol) {
            GameObject* point = Make("Waypoint");
            point->transform()->SetPosition(p);
            d.flight->waypointsList.push_back(point);
        }
        return d;
    }
    /// Floor and the player with his feet at `feet`.
    void Level(const Vector3& feet) {
        Floor();
        BuildPlayer(feet);
        Settle();
    }
    bool TakeOff(const Drone& d) { return RunUntil([&] { return d.brain->startStates; }, 5.0f); }
    /// A killing hit between two frames: the drone is gone two frames on, and `part` logged
    /// nothing on the way.
    void ShootDownQuietly(const Drone& d, const char* part) {
        engine::LogCapture log;
        engine::Ref<GameObject> drone = d.object;
        d.health->ApplyDamage(100000);
        Step(2);
        EXPECT_FALSE(drone.Alive());
        EXPECT_FALSE(log.Contains(part));
    }
    static int InFlight(const Drone& d) {
        int n = 0;
        for (auto& b : d.pool->bulletList)
            if (b.Alive() && b->activeSelf()) ++n;
        return n;
    }
};

TEST_F(DroneTest, TakesOffOneStepPastItsHeightThenPatrolsAndTurnsAtEachWaypoint) {
    Level({45, 0, 45});
    Drone d = MakeDrone({0, 0, 0}, {{0, 6, 30}, {0, 6, -30}});
    ASSERT_TRUE(TakeOff(d));
    // Limit 6 at 4 m/s: the end-of-frame test passes at 6 and one more rise of 0.08 follows.
    EXPECT_GE(d.object->transform()->position().y, 6.0f + 0.08f - 1e-3f);
    EXPECT_LT(d.object->transform()->position().y, 6.0f + 0.16f + 1e-3f);
    EXPECT_TRUE(d.flight->startCheckingObstacles);
    ASSERT_TRUE(RunUntil([&] { return d.flight->waypointCounter == 1; }, 10.0f)) << "it reaches the first waypoint";
    EXPECT_LT(d.object->transform()->position().z, 30.0f - 10.0f + 0.2f) << "arrival is within 10 units";
    // At the waypoint it stops and turns in place toward the next one.
    EXPECT_FALSE(d.flight->startMoving);
    Vector3 stop = d.object->transform()->position();
    ASSERT_TRUE(RunUntil([&] { return d.flight->startMoving; }, 5.0f));
    EXPECT_LT((d.object->transform()->position() - stop).magnitude(), 0.2f);
    EXPECT_LT(d.object->transform()->forward().z, -0.99f) << "facing the next waypoint, south";
}

TEST_F(DroneTest, EmptyWaypointListsStopTheirMotionWithOneError) {
    Level({45, 0, 45});
    Drone d = MakeDrone({0, 0, 0}, {});
    d.flight->searchingWaypointsList.clear();
    ASSERT_TRUE(TakeOff(d));
    RunFor(1.0f);
    EXPECT_FALSE(d.flight->startRotatingToPoint);
    d.flight->StartSearchState();
    RunFor(1.0f);
    EXPECT_FALSE(d.flight->startRotatingToSearchPoint);
    int patrol = 0, search = 0;
    for (const auto& e : log->Entries()) {
        if (e.text.find("no patrol waypoint") != std::string::npos) ++patrol;
        if (e.text.find("no search waypoint") != std::string::npos) ++search;
    }
    EXPECT_EQ(patrol, 1);
    EXPECT_EQ(search, 1);
}

TEST_F(DroneTest, TheFigureEightStaysOnItsPathAndOpensItsVolleyWindow) {
    Level({0, 0, 0});
    Drone d = MakeDrone({0, 0, -8});
    ASSERT_TRUE(TakeOff(d));
    d.brain->SetEnabled(false);  // the flight alone, with the brain's flag to watch
    d.brain->canShoot = false;
    d.flight->StartAttackState(1);
    ASSERT_TRUE(RunUntil([&] { return !d.flight->firstMovementToEight; }, 10.0f)) << "it reaches the first point";
    Vector3 centre = rig.player->transform()->position();
    bool offPath = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            Vector3 p = d.object->transform()->position() - centre;
            if (std::abs(p.x) > 5.05f || std::abs(p.z) > 10.05f) offPath = true;
            return d.brain->canShoot;
        },
        15.0f))
        << "the window between 0.3 and the upper bound opened";
    EXPECT_FALSE(offPath) << "size 10: x within 5 and z within 10 of the player";
    EXPECT_FALSE(d.flight->canShoot) << "the flight waits for the burst to end before asking again";
}

TEST_F(DroneTest, AimedBurstsFollowTheirRhythmAtAFixedBulletSpeed) {
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(dt);
        Level({0, 0, 0});
        float healthy = rig.fps->hitPoints;
        Drone d = MakeDrone({0, 0, 12});
        ASSERT_TRUE(RunUntil([&] { return d.brain->controllerStates == State::ATTACK; }, 5.0f, dt));
        std::vector<bool> was(d.pool->bulletList.size(), false);
        std::vector<float> launches;
        float speed = -1.0f;
        float start = engine::Time::time();
        RunUntil(
            [&] {
                for (size_t i = 0; i < was.size(); ++i) {
                    bool now = d.pool->bulletList[i]->activeSelf();
                    if (now && !was[i]) {
                        launches.push_back(engine::Time::time() - start);
                        auto* b = d.pool->bulletList[i]->GetComponent<engine::Rigidbody>();
                        if (speed < 0.0f) speed = b->velocity().magnitude();
                    }
                    was[i] = now;
                }
                return launches.size() >= 4;
            },
            6.0f, dt);
        ASSERT_GE(launches.size(), 4u);
        EXPECT_NEAR(launches[1] - launches[0], 0.2f, dt + 1e-3f);
        EXPECT_NEAR(launches[2] - launches[0], 0.4f, dt + 1e-3f);
        EXPECT_GE(launches[3] - launches[0], 2.6f - dt - 1e-3f) << "3 bullets, then 2 s after the last wait";
        EXPECT_NEAR(speed, 25.0f, 0.5f) << "metres per second whatever the frame time";
        EXPECT_LT(rig.fps->hitPoints, healthy) << "aimed with no spread, the bullets hit the player";
        Restart();
    }
}

TEST_F(DroneTest, AReChaseDelayRunsAsOneCopy) {
    Level({0, 0, 0});
    Drone d = MakeDrone({0, 0, 28});  // in the chase band: beyond 22, within 35
    ASSERT_TRUE(TakeOff(d));
    d.brain->fromAttackToChase = d.brain->waitToChaseAgain = true;
    RunFor(1.0f);
    EXPECT_EQ(d.brain->RunningRoutines("WaitToChase"), 1);
    RunFor(2.5f);
    EXPECT_FALSE(d.brain->waitToChaseAgain) << "the delay of 3 s ended";
    EXPECT_EQ(d.brain->RunningRoutines("WaitToChase"), 0);
}

TEST_F(DroneTest, BulletsGoBackToTheirPoolAndOutliveTheirDrone) {
    Level({45, 0, 45});
    Drone d = MakeDrone({0, 0, 0});
    Step();
    GameObject* bullet = d.pool->GetBullet();
    ASSERT_NE(bullet, nullptr);
    // Upward into nothing: back in the pool when its lifetime ends.
    EXPECT_EQ(d.pool->FireBullet({0, 20, 0}, engine::Quaternion::Euler(-90, 0, 0)), bullet);
    EXPECT_TRUE(bullet->activeSelf());
    RunFor(3.1f);
    EXPECT_FALSE(bullet->activeSelf());
    // A bullet that passed through an enemy trigger gets its collider back when reused.
    auto* box = bullet->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    box->SetEnabled(false);
    EXPECT_EQ(d.pool->FireBullet({0, 20, 0}, engine::Quaternion::Euler(-90, 0, 0)), bullet);
    EXPECT_TRUE(box->enabled());
    // Into the floor: the explosion comes from the drone's own pool.
    d.pool->FireBullet({10, 2, 10}, engine::Quaternion::Euler(90, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return d.pool->GetExplosion() != d.pool->explosionList[0].Alive(); }, 1.0f));
    // The drone goes while a bullet flies: the bullet ends on its own, the parked copies go.
    engine::Ref<GameObject> flying = bullet;
    engine::Ref<GameObject> parked = d.pool->bulletList.back();
    engine::Object::Destroy(d.object);
    Step();
    EXPECT_FALSE(parked.Alive());
    ASSERT_TRUE(flying.Alive());
    RunFor(3.1f);
    EXPECT_FALSE(flying.Alive());
}

TEST_F(DroneTest, HitsLowerItsHealthAndFlashItAndItDiesOnce) {
    Level({45, 0, 45});
    game::CubePickupManager* cubes = Cubes(0);
    Drone d = MakeDrone({0, 0, 0});
    d.health->health = 100.0f;
    d.health->damageValue = 2;
    d.brain->numberOfCubes = 3;
    d.brain->cubeManager = cubes;
    Step();
    engine::Material* body = d.health->GetVehicleMaterial();
    ASSERT_NE(body, nullptr);
    engine::Color original = body->color();
    d.health->ApplyDamage(30);
    EXPECT_FLOAT_EQ(d.health->health, 40.0f);
    EXPECT_EQ(body->color(), engine::Color::red());
    RunFor(0.6f);
    EXPECT_EQ(body->color(), original);
    // The player's shots land on the body's enemy health, which hands them on.
    d.health->hitIntake->Damage(5.0f, Vector3::zero(), Vector3::zero());
    EXPECT_FLOAT_EQ(d.health->health, 30.0f);
    // Two killing hits in one frame: one death, one set of cube bursts.
    d.health->ApplyDamage(30);
    d.health->ApplyDamage(30);
    EXPECT_EQ(ActiveCubes(cubes), 3 * game::CubePickupManager::CubesPerEnemy);
    engine::Ref<GameObject> drone = d.object;
    Step();
    EXPECT_FALSE(drone.Alive());
}

TEST_F(DroneTest, ShotDownInAnyFrameOfABurstItFiresNoMoreFromTheTurretItLost) {
    // The burst's bullets are 0.2 s apart: for some frame the kill lands just before one is due.
    for (int frame = 0; frame < 14; ++frame) {
        SCOPED_TRACE(frame);
        Level({0, 0, 0});
        Drone d = MakeDrone({0, 0, 12});
        ASSERT_TRUE(RunUntil([&] { return d.brain->controllerStates == State::ATTACK; }, 5.0f));
        Step(frame);
        ShootDownQuietly(d, "FlyingObjectAttack");
        Restart();
    }
}

TEST_F(DroneTest, ShotDownMidTiltItsBodyGoesQuietly) {
    // Every tilt steps once a frame at the frame's end, after the kill of that frame: the body is
    // gone with the drone by then.
    using Start = void (game::FlyingObjectAnimations::*)();
    const struct {
        const char* name;
        Start start;
    } tilts[] = {
        {"front", &game::FlyingObjectAnimations::StartFrontTilt},
        {"back", &game::FlyingObjectAnimations::StartBackTilt},
        {"left", &game::FlyingObjectAnimations::StartLeftTilt},
        {"level again", &game::FlyingObjectAnimations::StopTilts},
    };
    for (const auto& tilt : tilts) {
        SCOPED_TRACE(tilt.name);
        Level({45, 0, 45});
        Drone d = MakeDrone({0, 0, 0});
        auto* body = d.object->GetComponentInChildren<game::FlyingObjectAnimations>();
        ASSERT_NE(body, nullptr);
        Step();
        body->StartFrontTilt();  // tilted some way, so there is a way back
        Step(3);
        (body->*tilt.start)();
        Step();
        ShootDownQuietly(d, "FlyingObjectAnimations");
        Restart();
    }
}

TEST_F(DroneTest, TheCubesTakeTheBodyMaterial) {
    struct Case {
        const char* name;
        int meshes;
        int skinSlots;  // -1: no skinned renderer
        int expected;   // 0 mesh material, 1.. skinned slot index + 1, -1 none
    };
    const Case cases[] = {
        {"mesh renderer first", 1, 2, 0},
        {"second slot of the skin", 0, 2, 2},
        {"the skin's only slot", 0, 1, 1},
        {"no renderers", 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = Make("Vehicle");
        auto* health = g->AddComponent<game::FlyingObjectDamaged>();
        engine::Material* expected = nullptr;
        if (c.meshes) {
            auto* mesh = g->AddComponent<engine::MeshRenderer>();
            health->vehicleRenderers.push_back(mesh);
            expected = mesh->material();
        }
        if (c.skinSlots >= 0) {
            auto* skin = Make("Skin")->AddComponent<engine::SkinnedMeshRenderer>();
            std::vector<engine::Material*> slots;
            for (int i = 0; i < c.skinSlots; ++i) slots.push_back(engine::Material::Create("slot"));
            skin->SetSharedMaterials(slots);
            health->vehicleSkinRenderers.push_back(skin);
            if (c.expected > 0) expected = skin->materials()[static_cast<size_t>(c.expected - 1)];
        }
        EXPECT_EQ(health->GetVehicleMaterial(), expected);
    }
}

}  // namespace
