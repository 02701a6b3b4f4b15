/*
 * Runs barrel and mine blasts over simulated frames and reads back health, velocity and state
 * flags. A test builds its world with Services() or, when it needs the player, with Level(),
 * places its objects and steps the scene before a blast is started. Damage follows the start of a
 * blast after a delay, so checks sit just before and just after that delay ends. Expected barrel
 * damage follows 200 * (1 - distance / 7), while the mine deals a flat 200 to what it sees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/weapons/BreakableObject.h"
#include "game/weapons/LeanColliderDamage.h"
#include "weapons/CombatRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class BlastTest : public testing_support::CombatFixture {
protected:
    /// A body that only the blast moves.
    static engine::Rigidbody* Floating(GameObject* g) {
        auto* body = g->AddComponent<engine::Rigidbody>();
        // Without gravity the velocity stays exactly zero until something pushes the body, so
        // tests can compare it with Vector3::zero().
        body->SetUseGravity(false);
        return body;
    }
    /// The player standing on a floor after the start of the level.
    void Level() {
        // Centre -0.5 and height 1 put the top of the floor at y = 0, the height the player is
        // built at.
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        BuildPlayer({0, 0, 0});
        Settle();
    }
    // The mine plays its beep and its explosion through the same source, so isPlaying() alone
    // could not tell them apart; the clip pointer is compared as well.
    bool Playing(game::MineExplosion* mine, engine::AudioClip* clip) {
        auto* audio = mine->GetComponent<engine::AudioSource>();
        return audio->isPlaying() && audio->clip.get() == clip;
    }
};

TEST_F(BlastTest, ABarrelDamagesByDistanceAndLayerAndPushesWhatItCannotHurt) {
    Services();
    game::ExplosiveObject* barrel = Barrel("Barrel", {0, 0, 0});
    struct Case {
        const char* name;
        Vector3 at;
        float damage;  // taken from 1000
    };
    // At 6.97 m the formula gives 200 * 0.03 / 7 = 0.86, under one point, so no health is taken
    // although the body is still inside the radius.
    const Case cases[] = {
        {"half the radius", {3.5f, 0, 0}, 100.0f},
        {"near the edge", {-6.9f, 0, 0}, 200.0f * (1.0f - 6.9f / 7.0f)},
        {"below one point: nothing", {0, 0, 6.97f}, 0.0f},
        {"outside the radius", {0, 0, -7.5f}, 0.0f},
    };
    std::vector<game::Stats*> enemies;
    std::vector<engine::Rigidbody*> bodies;
    // Enemies and bodies are stored in case order. The checks on bodies[0], [2] and [3] below rely
    // on it, so reordering the cases changes what they test.
    for (const Case& c : cases) {
        enemies.push_back(Enemy(c.name, c.at));
        bodies.push_back(Floating(enemies.back()->gameObject()));
    }
    // A breakable prop on the blast layer and an object on a layer that takes nothing.
    GameObject* crate = Box("Crate", {0, 3, 0}, {1, 1, 1}, game::kPropBlastLayer);
    auto* breakable = crate->AddComponent<game::BreakableObject>();
    // The platform is as far from the barrel as the crate, 3 m, so only its layer can explain why
    // its health stays whole.
    GameObject* platform = Box("Platform", {0, -3, 0}, {1, 1, 1}, game::kPlatformLayer);
    auto* platformHealth = platform->AddComponent<game::Stats>();
    platformHealth->maxHealth = 1000;
    Step();

    barrel->Explode();
    RunFor(0.17f);  // nine frames, 0.18 s: short of the 0.2 s delay
    EXPECT_FLOAT_EQ(enemies[0]->Health(), 1000.0f);
    RunFor(0.02f);  // the tenth frame reaches it
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NEAR(enemies[i]->Health(), 1000.0f - cases[i].damage, 1e-3f);
    }
    // Three metres give 200 * 4 / 7 = 114.29, which leaves 35.71 of 150.
    EXPECT_NEAR(breakable->hitPoints, 150.0f - 200.0f * (1.0f - 3.0f / 7.0f), 1e-3f);
    EXPECT_FLOAT_EQ(platformHealth->Health(), 1000.0f);
    // One more step lets the physics turn the push into velocity before it is read.
    Step();
    EXPECT_GT(bodies[0]->velocity().x, 0.0f);
    EXPECT_GT(bodies[2]->velocity().z, 0.0f);  // pushed though not hurt
    EXPECT_EQ(bodies[3]->velocity(), Vector3::zero());
    EXPECT_TRUE(barrel->detonated);
    // The barrel is hidden as soon as it blows up, but its object lives on for a while; removal is
    // checked a second later.
    EXPECT_FALSE(barrel->GetComponent<engine::MeshRenderer>()->enabled());
    RunFor(1.0f);
    EXPECT_TRUE(barrel->gameObject()->IsDestroyed());
}

TEST_F(BlastTest, WhatTheBarrelsRayMeetsFirstTakesTheHit) {
    Services();
    game::ExplosiveObject* barrel = Barrel("Barrel", {0, 0, 0});
    game::Stats* enemy = Enemy("Enemy", {3.5f, 0, 0});
    // The crate spans x from 1.75 to 2.25, across the straight line from the barrel to the enemy
    // at 3.5.
    GameObject* crate = Box("Crate", {2, 0, 0}, {0.5f, 2, 2});
    auto* crateHealth = crate->AddComponent<game::Stats>();
    crateHealth->maxHealth = 1000;
    Step();
    barrel->Explode();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(enemy->Health(), 1000.0f);
    // The crate is asked with the enemy's distance.
    EXPECT_NEAR(crateHealth->Health(), 900.0f, 1e-3f);
}

TEST_F(BlastTest, ABarrelHurtsThePlayerByTheTruncatedAmount) {
    Level();
    struct Case {
        const char* name;
        float explosionDamage;
        float left;
    };
    // A fatal hit still applies in full (health may go below zero), so a saturated amount lands
    // exactly at the int limit rather than at some undefined value.
    const float saturated = 1000.0f - static_cast<float>(std::numeric_limits<int>::max());
    const Case cases[] = {
        {"142.857 at 2 m is 142", 200.0f, 1000.0f - 142.0f},
        {"a huge scene value saturates", 1e30f, saturated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.fps->hitPoints = 1000.0f;
        // The position is read anew in each round, so the barrel is 2 m away even if the previous
        // blast moved the player.
        Vector3 centre = rig.player->transform()->position() + Vector3(2, 0, 0);
        game::ExplosiveObject* barrel = Barrel("Barrel", centre);
        barrel->explosionDamage = c.explosionDamage;
        Step();
        barrel->Explode();
        RunFor(0.25f);
        EXPECT_FLOAT_EQ(rig.fps->hitPoints, c.left);
        // Gives the spent barrel time to be removed before the next one is placed.
        RunFor(1.0f);
    }
}

TEST_F(BlastTest, TheLeanColliderPassesSaturatedDamageToThePlayer) {
    Level();
    auto* lean = testing_support::rig_detail::Child<game::LeanColliderDamage>(rig.player, "Lean");
    Step();
    struct Case {
        const char* name;
        float damage;
        float left;
    };
    const float saturated = 1000.0f - static_cast<float>(std::numeric_limits<int>::max());
    const Case cases[] = {
        {"truncated toward zero", 37.9f, 963.0f},
        {"not a number deals nothing", std::numeric_limits<float>::quiet_NaN(), 1000.0f},
        {"far beyond the int range", 1e30f, saturated},
        {"infinity", std::numeric_limits<float>::infinity(), saturated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.fps->hitPoints = 1000.0f;
        // No step runs between the call and the check, so the damage has to reach the player
        // within the call itself.
        lean->ApplyDamage(c.damage);
        EXPECT_FLOAT_EQ(rig.fps->hitPoints, c.left);
    }
}

TEST_F(BlastTest, ABarrelSetsOffTheBarrelAndTheMineItReaches) {
    Services();
    game::ExplosiveObject* first = Barrel("First", {0, 0, 0});
    game::ExplosiveObject* second = Barrel("Second", {-3.5f, 0, 0}, 50);
    // This enemy is 9.5 m from the first barrel, beyond its 7 m radius, but 6 m from the second,
    // so a loss of health proves that the second one blew up.
    game::Stats* nearSecond = Enemy("NearSecond", {-9.5f, 0, 0});
    game::MineExplosion* mine = Mine("Mine", {3, 0, 0});
    // Held through a Ref because the object is destroyed during the test, after which the Ref
    // reads false. The soldier stands 2 m from the mine, within its blast.
    engine::Ref<GameObject> soldier = Soldier("Soldier", {5, 0, 0})->gameObject();
    Step();

    first->Explode();
    RunFor(0.21f);
    // The second barrel took 100 and emptied its health; the mine was hit and sounds at once.
    EXPECT_TRUE(second->detonated);
    EXPECT_FLOAT_EQ(nearSecond->Health(), 1000.0f);
    EXPECT_TRUE(mine->detonated);
    // The triggered flag belongs to stepping on the mine; damage detonates it without setting that
    // flag or playing the beep.
    EXPECT_FALSE(mine->triggered);
    EXPECT_TRUE(Playing(mine, mine->explosionFX.get()));
    EXPECT_TRUE(soldier);
    // The second barrel starts its own 0.2 s delay only when the first blast hits it, so its
    // damage lands about 0.4 s after the start; this wait ends at 0.46 s.
    RunFor(0.25f);
    EXPECT_NEAR(nearSecond->Health(), 1000.0f - 200.0f * (1.0f - 6.0f / 7.0f), 1e-3f);
    EXPECT_FALSE(soldier);
    RunFor(1.0f);
    EXPECT_TRUE(first->gameObject()->IsDestroyed());
    EXPECT_TRUE(second->gameObject()->IsDestroyed());
    EXPECT_TRUE(mine->gameObject()->IsDestroyed());
}

TEST_F(BlastTest, AMineSteppedOnBeepsThenBlowsUpAndHurtsThePlayerInSight) {
    Level();
    rig.fps->hitPoints = 1000.0f;
    // The offset is sqrt(1 + 0.81) = 1.35 m, inside the trigger radius of 2, so the player counts
    // as entering without having to walk.
    game::MineExplosion* mine = Mine("Mine", rig.player->transform()->position() + Vector3(1, -0.9f, 0));
    Step(2);
    EXPECT_TRUE(mine->triggered);
    EXPECT_TRUE(Playing(mine, mine->beepFx.get()));
    EXPECT_FLOAT_EQ(rig.fps->hitPoints, 1000.0f);
    RunFor(0.21f);
    EXPECT_TRUE(Playing(mine, mine->explosionFX.get()));
    EXPECT_FLOAT_EQ(rig.fps->hitPoints, 800.0f);
    RunFor(1.0f);
    EXPECT_TRUE(mine->gameObject()->IsDestroyed());
    // The same health a second later shows that the blast hurts once.
    EXPECT_FLOAT_EQ(rig.fps->hitPoints, 800.0f);
}

TEST_F(BlastTest, AMineIgnoresEntriesRightAfterTheWorldIsRecentered) {
    Level();
    // The same entry long after a recentre is the control: it does set the mine off.
    for (const auto& [sinceRecentre, triggered] : {std::pair{0.0f, false}, std::pair{30.0f, true}}) {
        SCOPED_TRACE(sinceRecentre);
        // The recentre time is moved back instead of letting 30 s of frames run.
        rig.recenter->worldRecenterTime = engine::Time::time() - sinceRecentre;
        game::MineExplosion* mine = Mine("Mine", rig.player->transform()->position() + Vector3(1, -0.9f, 0));
        Step(2);
        EXPECT_EQ(mine->triggered, triggered);
        // Removes the triggered mine during its countdown, before it can blow up beside the
        // player.
        engine::Object::DestroyImmediate(mine->gameObject());
        Step();
    }
}

TEST_F(BlastTest, AShotMineSoundsAtOnceAndHurtsOnlyWhatItSees) {
    Services();
    game::MineExplosion* mine = Mine("Mine", {0, 0, 0});
    // Just outside the trigger sphere (radius 2), within the blast (radius 3).
    game::CharacterDamage* inSight = Soldier("InSight", {2.7f, 0, 0}, 1000);
    game::CharacterDamage* behindWall = Soldier("BehindWall", {-2.7f, 0, 0}, 1000);
    engine::Rigidbody* hidden = Floating(behindWall->gameObject());
    game::Stats* current = Enemy("CurrentEnemy", {0, 0, 2.7f});
    // The wall covers x from -1.65 to -1.35, between the mine and the soldier at -2.7.
    Box("Wall", {-1.5f, 0, 0}, {0.3f, 3, 3});
    Step();
    mine->ApplyDamage(5);
    mine->ApplyDamage(5);  // a second request changes nothing
    EXPECT_TRUE(Playing(mine, mine->explosionFX.get()));
    EXPECT_FALSE(mine->GetComponent<engine::MeshRenderer>()->enabled());
    // Child 0 carries the trigger sphere, which is switched off so that a later entry cannot start
    // the mine again.
    EXPECT_FALSE(mine->transform()->GetChild(0)->gameObject()->GetComponent<engine::SphereCollider>()->enabled());
    Step();
    EXPECT_FLOAT_EQ(inSight->hitPoints, 1000.0f);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(inSight->hitPoints, 800.0f);
    EXPECT_FLOAT_EQ(behindWall->hitPoints, 1000.0f);
    EXPECT_FLOAT_EQ(current->Health(), 800.0f);
    Step();
    // The wall stops the push as well as the damage.
    EXPECT_EQ(hidden->velocity(), Vector3::zero());
    EXPECT_FALSE(mine->GetComponent<engine::BoxCollider>()->enabled());
}

}  // namespace
