// The enemy container, the spawner, the goal and the traps.
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "game/enemies/spawning/AgentSpawner.h"
#include "game/enemies/spawning/EnemyGoalController.h"
#include "game/enemies/spawning/MonsterTrigger.h"
#include "enemies/EnemyRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using testing_support::EnemyParts;

class SpawningTest : public testing_support::EnemyFixture {
protected:
    // Navigation is left out because each test that needs it builds it after placing its own
    // objects.
    void Level() {
        Floor();
        BuildPlayer({0, 0, 0});
    }
};

TEST_F(SpawningTest, TheContainerCountsItsEnemiesAndWiresOnlyThoseNotSet) {
    Level();
    EnemyParts a = MakeEnemy({-5, 0, 35}), b = MakeEnemy({0, 0, 35}), c = MakeEnemy({5, 0, 35});
    BuildNavigation();
    Step(2);
    EXPECT_EQ(Container()->Children(), 3);
    for (EnemyParts* p : {&a, &b, &c}) {
        EXPECT_TRUE(p->enemy->set());
        EXPECT_EQ(p->enemy->target.Alive(), rig.player->transform());
    }
    GameObject* goal = Make("Goal");
    // The enemy is already marked as set, so the second SetEnemies must pass it over; otherwise
    // its target would return to the player.
    a.enemy->target = goal->transform();
    Container()->SetEnemies();
    EXPECT_EQ(a.enemy->target.Alive(), goal->transform()) << "an enemy already set keeps its target";
    engine::Object::Destroy(b.object);
    // Gives the destruction a frame to complete before the container counts again.
    Step();
    EXPECT_EQ(Container()->Children(), 2);
}

TEST_F(SpawningTest, TheSpawnerSpawnsWiredCopiesFiveToSixSecondsApartAndIsNoEnemy) {
    Level();
    EnemyParts templ = MakeEnemy({0, 0, 0}, false);
    templ.object->SetActive(false);
    GameObject* spawnerObject = Make("Spawner");
    // Placed under the container on purpose: the count of 0 below shows that a child which is no
    // enemy is left out.
    spawnerObject->transform()->SetParent(Container()->transform(), false);
    testing_support::rig_detail::ChildObject(spawnerObject, "Point")->transform()->SetPosition({0, 0, 30});
    auto* spawner = spawnerObject->AddComponent<game::AgentSpawner>();
    spawner->agentPrefab = templ.object;
    BuildNavigation();
    Step();
    EXPECT_EQ(Container()->Children(), 0) << "a spawner is not a living enemy";
    std::vector<float> spawns;
    int count = 0;
    // Three waits of 5 to 6 seconds end between about 15 and 18 seconds, and a fourth no sooner
    // than 20, so three copies are expected here.
    while (engine::Time::time() < 18.0f) {
        Step();
        // The spawn point is the first child and is subtracted: two children mean one copy. For
        // the same reason the first copy is child 1 further down.
        if (spawnerObject->transform()->childCount() - 1 > count) {
            ++count;
            spawns.push_back(engine::Time::time());
        }
    }
    ASSERT_EQ(spawns.size(), 3u);
    for (size_t i = 1; i < spawns.size(); ++i) {
        EXPECT_GT(spawns[i] - spawns[i - 1], 5.0f);
        // A spawn is only noticed once its step is over, so the gap may exceed 6 seconds by a
        // little.
        EXPECT_LE(spawns[i] - spawns[i - 1], 6.05f);
    }
    EXPECT_EQ(Container()->Children(), 3);
    game::Enemy* copy = spawnerObject->transform()->GetChild(1)->gameObject()->GetComponent<game::Enemy>();
    ASSERT_NE(copy, nullptr);
    copy->gameObject()->SetActive(true);
    EXPECT_TRUE(copy->set()) << "spawned copies hunt the player like the level's own";
}

TEST_F(SpawningTest, AnEnemyReachingTheGoalHurtsThePlayerByItsGunsDamageAndLeaves) {
    struct Case {
        float multiplier;
        float expectedDamage;
    };
    // The gun's damage is 10. 10 * 1.5 gives 15, while 10 * 0.95 gives 9.5 and is expected as 9,
    // so the fraction is dropped and not rounded.
    for (Case c : {Case{1.5f, 15.0f}, Case{0.95f, 9.0f}}) {
        SCOPED_TRACE(testing::Message() << "multiplier " << c.multiplier);
        Level();
        GameObject* goal = Make("Goal");
        goal->transform()->SetPosition({0, 1, 10});
        goal->AddComponent<engine::BoxCollider>()->SetSize({4, 2, 4});
        goal->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        auto* controller = goal->AddComponent<game::EnemyGoalController>();
        controller->damageMultiplier = c.multiplier;
        EnemyParts e = MakeEnemy({0, 0, 30});
        e.weapon->properties.damage = 10.0f;
        // Gives the enemy a physics body for the goal's trigger to detect; being kinematic, it is
        // not moved by gravity or pushes.
        e.object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        BuildNavigation();
        Step(2);
        float before = rig.fps->hitPoints;
        // Put straight into the goal's volume, so the result does not depend on how long the walk
        // takes.
        e.object->transform()->SetPosition({0, 0, 10});
        Step(3);
        EXPECT_FLOAT_EQ(before - rig.fps->hitPoints, c.expectedDamage);
        EXPECT_FALSE(engine::Ref<GameObject>(e.object).Alive());
        Restart();
    }
}

TEST_F(SpawningTest, AMonsterTriggerWakesItsEnemiesOnce) {
    Level();
    GameObject* hidden = Make("Hidden");
    GameObject* trap = Make("Trap");
    trap->transform()->SetPosition({0, 1, 5});
    auto* volume = trap->AddComponent<engine::BoxCollider>();
    volume->SetSize({4, 2, 2});
    volume->SetIsTrigger(true);
    trap->AddComponent<game::MonsterTrigger>()->npcsToTrigger.emplace_back(hidden);
    Step(2);
    // The object was made active, so finding it off shows that the trap itself hid it before
    // anyone came near.
    EXPECT_FALSE(hidden->activeSelf());
    // The volume reaches from z = 4 to 6, so the player, who started at z = 0, is now in its
    // middle.
    rig.body->SetPosition({0, 1.1f, 5});
    Step(3);
    EXPECT_TRUE(hidden->activeSelf());
    // The trap is gone after firing, so it cannot fire a second time.
    EXPECT_FALSE(engine::Ref<GameObject>(trap).Alive());
}

}  // namespace
