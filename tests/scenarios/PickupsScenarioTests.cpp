// The weapons range with the real physics, behind the player: he takes ammunition, health and
// weapons by walking into them and with the use button, throws a grenade that hurts the target
// near it and not the one far off, swims, dives and drowns until he surfaces, leaves the water
// with the land look back, climbs a ladder and stands in a damage zone.
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/Data.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/BlockyGranadeLauncher.h"
#include "game/weapons/Stats.h"
#include "weapons/WeaponRig.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::RenderSettings;
using engine::Vector3;
using game::WeaponID;

class PickupsScenario : public testing_support::PlayerFixture {
protected:
    void SetUp() override {
        engine::InstallSceneManagement(*engine);
        // The shotgun comes with a level's clock beaten.
        game::Data::WeaponUnlocked(WeaponID::Shotgun, true);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("WeaponsRange")) << Errors();
        GameObject* ui = Make("UIManager");
        hud = ui->AddComponent<testing_support::FakeHud>();
        hud->ammoText = testing_support::rig_detail::Child<engine::Text>(ui, "AmmoText");
        hud->crosshairsHit = testing_support::rig_detail::ChildObject(ui, "CrosshairsHit", false);
        weapons = engine::FindObjectOfType<game::PlayerWeapons>();
        look = GameObject::Find("FPS Camera")->GetComponent<game::SmoothMouseLook>();
        camera = GameObject::Find("Main Camera")->transform();
        GameObject* player = GameObject::Find("FPS Player");
        fps = player->GetComponent<game::FPSPlayer>();
        walker = player->GetComponent<game::FPSRigidBodyWalker>();
        body = player->GetComponent<engine::Rigidbody>();
        ASSERT_TRUE(weapons && look && camera && fps && walker && body);
        RunFor(2.5f);
    }
    std::string Errors() const {
        std::string all;
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error) all += e.text + "\n";
        return all;
    }
    /// Puts the player's body at `at` at rest.
    void Teleport(const Vector3& at) {
        body->SetPosition(at);
        body->SetVelocity(Vector3::zero());
        Step();
    }
    void Aim(const Vector3& target) {
        Vector3 d = target - camera->position();
        look->rotationX = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
        look->rotationY = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::Mathf::Rad2Deg;
        look->recoilX = look->recoilY = 0.0f;
        RunFor(1.0f);
    }
    void Press(KeyCode key) {
        Input::InjectKey(key, true);
        Step();
        Step();
        Input::InjectKey(key, false);
        Step();
    }
    /// Stands beside the object, looks at it and presses the use key.
    void Use(const char* name, const Vector3& standAt) {
        GameObject* target = GameObject::Find(name);
        ASSERT_NE(target, nullptr) << name;
        Teleport(standAt);
        RunFor(0.5f);
        Aim(target->transform()->position());
        Press(KeyCode::X);
        RunFor(0.3f);
    }
    bool Gone(const char* name) const { return GameObject::Find(name) == nullptr; }
    game::Weapon* Carried(WeaponID id) const { return (*weapons)[id]; }
    game::Stats* StatsOf(const char* name) { return GameObject::Find(name)->GetComponent<game::Stats>(); }
    bool Settled() { return RunUntil([&] { return !weapons->switching; }, 5.0f); }

    testing_support::FakeHud* hud = nullptr;
    game::PlayerWeapons* weapons = nullptr;
    game::SmoothMouseLook* look = nullptr;
    engine::Transform* camera = nullptr;
    game::FPSPlayer* fps = nullptr;
    game::FPSRigidBodyWalker* walker = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(PickupsScenario, TouchAndUsePickups) {
    // Ammunition: the pistol's by walking into it, the submachine gun's with the use button.
    game::Weapon* pistol = Carried(WeaponID::M1911);
    game::Weapon* smg = Carried(WeaponID::MP5);
    ASSERT_TRUE(pistol && smg);
    pistol->ammo = 10;
    smg->ammo = 0;
    Teleport({-10, 1.1f, -5});
    EXPECT_TRUE(RunUntil([&] { return Gone("Ammo Pickup"); }, 2.0f));
    EXPECT_EQ(pistol->ammo, 40);
    Use("Ammo Crate", {-6, 1.1f, -3.8f});
    EXPECT_TRUE(Gone("Ammo Crate"));
    EXPECT_EQ(smg->ammo, 60);

    // Health: a pack the player falls onto, a kit he uses.
    fps->hitPoints = 100.0f;
    Teleport({-2, 1.8f, -5});
    EXPECT_TRUE(RunUntil([&] { return Gone("Health Pack"); }, 2.0f));
    EXPECT_FLOAT_EQ(fps->hitPoints, 125.0f);
    Use("Health Kit", {2, 1.1f, -3.8f});
    EXPECT_TRUE(Gone("Health Kit"));
    EXPECT_FLOAT_EQ(fps->hitPoints, 165.0f);

    // Weapons: the shotgun he dropped comes back by touch and, from the empty hand, into it.
    weapons->DropWeapon(WeaponID::Shotgun);
    ASSERT_TRUE(Settled());
    weapons->SelectWeapon(WeaponID::Unarmed);
    ASSERT_TRUE(RunUntil([&] { return weapons->currentWeaponID == WeaponID::Unarmed && !weapons->switching; }, 5.0f));
    int counted = weapons->totalWeapons;
    Teleport({6, 1.1f, -5});
    EXPECT_TRUE(RunUntil([&] { return Gone("Shotgun Pickup"); }, 2.0f));
    EXPECT_TRUE(Carried(WeaponID::Shotgun)->unlocked);
    EXPECT_EQ(weapons->totalWeapons, counted + 1);
    EXPECT_TRUE(RunUntil([&] { return weapons->currentWeaponID == WeaponID::Shotgun && !weapons->switching; }, 5.0f));

    // The older pickup takes the use button while the player carries counted weapons.
    weapons->DropWeapon(WeaponID::MP5);
    ASSERT_TRUE(Settled());
    Use("MP5 Pickup", {10, 1.1f, -3.8f});
    EXPECT_TRUE(Gone("MP5 Pickup"));
    EXPECT_TRUE(Carried(WeaponID::MP5)->unlocked);
    EXPECT_TRUE(RunUntil([&] { return weapons->currentWeaponID == WeaponID::MP5 && !weapons->switching; }, 5.0f));
    for (const char* part : {"Pickup", "Granade"}) EXPECT_EQ(Errors().find(part), std::string::npos) << Errors();
}

TEST_F(PickupsScenario, GrenadeHurtsTheTargetWithinItsBlastOnly) {
    game::BlockyGranadeLauncher* launcher = game::BlockyGranadeLauncher::instance();
    ASSERT_NE(launcher, nullptr);
    ASSERT_EQ(launcher->granades, 3);
    game::Stats* near = StatsOf("Grenade Target");
    game::Stats* far = StatsOf("Far Grenade Target");
    Teleport({-20, 1.1f, -15});
    RunFor(0.5f);
    Aim({-20, 0.2f, -21});
    float health = fps->hitPoints;
    launcher->LaunchGranade();
    EXPECT_EQ(launcher->granades, 2);
    RunFor(2.5f);
    EXPECT_FLOAT_EQ(near->health, 1000.0f) << "no damage before the explosion";
    ASSERT_TRUE(RunUntil([&] { return near->health < 1000.0f; }, 1.5f));
    // The blast is seen: its fire flies where the grenade lay.
    int burning = 0;
    for (auto* fire : engine::FindObjectsOfType<engine::ParticleSystem>())
        if (fire->gameObject()->name == "Explosion" && fire->particleCount() > 0 &&
            (fire->transform()->position() - Vector3(-20, 0.2f, -21)).magnitude() < 3.0f)
            ++burning;
    EXPECT_EQ(burning, 1);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(near->health, 950.0f);
    EXPECT_FLOAT_EQ(far->health, 1000.0f);
    EXPECT_FLOAT_EQ(fps->hitPoints, health);

    // A box of grenades, touched twice, gives its three once.
    Teleport({14, 1.8f, -5});
    RunFor(1.0f);
    Teleport({14, 1.8f, -5});
    RunFor(1.0f);
    EXPECT_EQ(launcher->granades, 5);
}

TEST_F(PickupsScenario, DiveDrownSurfaceAndLeaveTheWater) {
    engine::Color land = RenderSettings::ambientLight();
    ASSERT_FALSE(RenderSettings::fog());
    // Dropped into the pool from above: in the water, swimming, and under it.
    Teleport({8, 5.5f, -26});
    ASSERT_TRUE(RunUntil([&] { return walker->inWater && walker->swimming; }, 3.0f));
    Input::InjectKey(KeyCode::C, true);
    ASSERT_TRUE(RunUntil([&] { return walker->holdingBreath; }, 3.0f));
    float dived = engine::Time::time();
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_NE(RenderSettings::ambientLight(), land);
    fps->hitPoints = 150.0f;
    // Breath lasts the walker's hold time; then the water hurts.
    RunUntil([&] { return engine::Time::time() > dived + walker->holdBreathDuration - 0.5f; }, 20.0f);
    EXPECT_FLOAT_EQ(fps->hitPoints, 150.0f);
    EXPECT_TRUE(walker->holdingBreath);
    ASSERT_TRUE(RunUntil([&] { return fps->hitPoints < 150.0f; }, 2.0f));
    EXPECT_FLOAT_EQ(fps->hitPoints, 150.0f - walker->drownDamage);
    Input::InjectKey(KeyCode::C, false);

    // Surfacing ends the held breath and the underwater look at once.
    Input::InjectKey(KeyCode::Space, true);
    ASSERT_TRUE(RunUntil([&] { return !walker->holdingBreath; }, 5.0f));
    Input::InjectKey(KeyCode::Space, false);
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::ambientLight(), land);
    float afterSurfacing = fps->hitPoints;
    RunFor(3.0f);
    EXPECT_FLOAT_EQ(fps->hitPoints, afterSurfacing);

    // Down again, and out through the side along the bottom: the land look comes back.
    Input::InjectKey(KeyCode::C, true);
    ASSERT_TRUE(RunUntil([&] { return walker->holdingBreath; }, 5.0f));
    Input::InjectKey(KeyCode::C, false);
    // Looking a little down keeps him on the bottom while he swims forward.
    Aim({0, camera->position().y - 2.5f, -26});
    Input::InjectKey(KeyCode::W, true);
    // The pool's side is at x = 4.
    bool out = RunUntil([&] { return body->position().x < 3.0f; }, 10.0f);
    Input::InjectKey(KeyCode::W, false);
    ASSERT_TRUE(out);
    RunFor(0.2f);
    EXPECT_FALSE(walker->inWater);
    EXPECT_FALSE(walker->holdingBreath);
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::ambientLight(), land);
}

TEST_F(PickupsScenario, ClimbALadderAndStandInADamageZone) {
    Teleport({12, 1.1f, -13.6f});
    RunFor(0.5f);
    Aim({12, camera->position().y, -5});
    float start = body->position().y;
    Input::InjectKey(KeyCode::W, true);
    ASSERT_TRUE(RunUntil([&] { return walker->climbing; }, 3.0f));
    bool up = RunUntil([&] { return body->position().y > start + 2.5f; }, 8.0f);
    Input::InjectKey(KeyCode::W, false);
    EXPECT_TRUE(up) << body->position().y - start << " m";

    fps->hitPoints = 150.0f;
    Teleport({-4, 1.1f, -12});
    RunFor(4.0f);
    float taken = 150.0f - fps->hitPoints;
    // 10 points on entering, then at most one hit every 1.75 s.
    EXPECT_GE(taken, 20.0f);
    EXPECT_LE(taken, 30.0f);
    EXPECT_FLOAT_EQ(std::fmod(taken, 10.0f), 0.0f);
    Teleport({-4, 1.1f, -18});
    float outside = fps->hitPoints;
    RunFor(2.0f);
    EXPECT_FLOAT_EQ(fps->hitPoints, outside);
}

}  // namespace
