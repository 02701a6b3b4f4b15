// The weapons range scene with the real physics: a keyboard player empties a pistol into a target,
// reloads, holds the trigger of a submachine gun, blows up a barrel whose blast hurts a target by
// distance and sets off a mine, kills a target and collects its cubes.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/weapons/BlockCurrency.h"
#include "game/weapons/CubePickup.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/MineExplosion.h"
#include "game/weapons/Stats.h"
#include "scenarios/RangeFixture.h"
#include "weapons/WeaponRig.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;
using game::WeaponID;

using WeaponsRangeScenario = testing_support::RangeFixture;

TEST_F(WeaponsRangeScenario, EmptyReloadSprayBlowUpAndCollect) {
    ASSERT_EQ(Active()->id, WeaponID::Unarmed);

    // The pistol, one round per click, into the target until the clip is empty.
    game::Weapon* pistol = Take(KeyCode::Alpha1, WeaponID::M1911);
    ASSERT_NE(pistol, nullptr);
    game::Stats* target = StatsOf("Target");
    Aim({0, 1.2f, 8});
    int rounds = pistol->bulletsLeft;
    ASSERT_EQ(rounds, 8);
    for (int i = 0; i < rounds; ++i) {
        Click();
        RunFor(pistol->fireRate());
    }
    EXPECT_EQ(pistol->bulletsLeft, 0);
    EXPECT_FLOAT_EQ(target->health, 1000.0f - 8 * 25.0f);
    EXPECT_EQ(AmmoText(), "AMMO: 0/32");

    // The empty clip reloads by itself and takes the weapon's reload time.
    ASSERT_TRUE(RunUntil([&] { return sights->reloading; }, 1.0f));
    float reloadStart = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return !sights->reloading; }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - reloadStart, pistol->reloadTime, 0.05f);
    EXPECT_EQ(pistol->bulletsLeft, 8);
    Step();
    EXPECT_EQ(AmmoText(), "AMMO: 8/24");

    // The submachine gun keeps firing while the trigger is held.
    game::Weapon* smg = Take(KeyCode::Alpha2, WeaponID::MP5);
    ASSERT_NE(smg, nullptr);
    Aim({0, 1.2f, 8});
    float before = target->health;
    Input::InjectMouseButton(0, true);
    RunFor(1.0f);
    Input::InjectMouseButton(0, false);
    Step();
    int fired = 30 - smg->bulletsLeft;
    EXPECT_GE(fired, 9);
    EXPECT_LE(fired, 12);
    EXPECT_LT(target->health, before);
    EXPECT_EQ(AmmoText(), "AMMO: " + std::to_string(smg->bulletsLeft) + "/120");

    // The barrel: its blast hurts the target beside it by distance and sets off the mine.
    auto* barrel = GameObject::Find("Barrel")->GetComponent<game::ExplosiveObject>();
    auto* mine = GameObject::Find("Mine")->GetComponent<game::MineExplosion>();
    game::Stats* blasted = StatsOf("Blast Target");
    float distance = (barrel->transform()->position() - blasted->transform()->position()).magnitude();
    Aim({-5, 0.6f, 8});
    for (int i = 0; i < 6 && !barrel->detonated; ++i) {
        Click();
        RunFor(0.15f);
    }
    ASSERT_TRUE(barrel->detonated);
    engine::Ref<engine::AudioSource> bang = barrel->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(bang.Alive());
    EXPECT_EQ(bang->clip.Alive() ? bang->clip->name : std::string(), "BarrelExplosion");
    EXPECT_TRUE(RunUntil([&] { return bang.Alive() && bang->isPlaying(); }, 2.0f)) << "the barrel's blast is heard";
    // A killing hit may start the player's slow motion: wait in game time.
    EXPECT_TRUE(RunUntil([&] { return mine->detonated; }, 10.0f));
    RunFor(1.0f);
    EXPECT_NEAR(1000.0f - blasted->health, 200.0f * (1.0f - distance / 7.0f), 2.0f);
    EXPECT_TRUE(mine->detonated);

    // A burst from the rifle kills the last target, which bursts into cubes for the player.
    int balance = game::BlockCurrency::Balance();
    game::Weapon* rifle = Take(KeyCode::Alpha3, WeaponID::M4);
    ASSERT_NE(rifle, nullptr);
    engine::Ref<GameObject> soldier = GameObject::Find("Soldier Target");
    Vector3 burstAt = soldier->transform()->position();
    Aim(burstAt + Vector3(0, 0.2f, 0));
    Input::InjectMouseButton(0, true);
    ASSERT_TRUE(RunUntil([&] { return !soldier.Alive(); }, 5.0f));
    Input::InjectMouseButton(0, false);
    RunFor(0.5f);
    // The player walks over to each cube in turn; near ones fly to him.
    auto* body = GameObject::Find("FPS Player")->GetComponent<engine::Rigidbody>();
    bool collected = RunUntil(
        [&] {
            auto cubes = engine::FindObjectsOfType<game::CubePickup>();
            if (!cubes.empty()) body->SetPosition(cubes.front()->transform()->position() + Vector3(0, 1.1f, 0));
            return game::BlockCurrency::Balance() == balance + 10;
        },
        15.0f);
    EXPECT_TRUE(collected) << game::BlockCurrency::Balance() - balance << " cubes";
}

}  // namespace
