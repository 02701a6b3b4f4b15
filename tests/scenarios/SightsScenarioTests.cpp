// The weapons range with the real physics, seen through the sights: aiming down the sights takes the
// weapon's field of view, the wand launches a bolt that flies and hurts a target through its health,
// and a wand whose projectile could never arrive fires nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/Stats.h"
#include "weapons/WeaponRig.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;
using game::WeaponID;

class SightsScenario : public testing_support::PlayerFixture {
protected:
    void SetUp() override {
        engine::InstallSceneManagement(*engine);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("WeaponsRange")) << Errors();
        GameObject* ui = Make("UIManager");
        hud = ui->AddComponent<testing_support::FakeHud>();
        hud->ammoText = testing_support::rig_detail::Child<engine::Text>(ui, "AmmoText");
        hud->crosshairsHit = testing_support::rig_detail::ChildObject(ui, "CrosshairsHit", false);
        weapons = engine::FindObjectOfType<game::PlayerWeapons>();
        look = GameObject::Find("FPS Camera")->GetComponent<game::SmoothMouseLook>();
        mainCamera = GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
        weaponCamera = GameObject::Find("Weapon Camera")->GetComponent<engine::Camera>();
        player = GameObject::Find("FPS Player")->GetComponent<game::FPSPlayer>();
        ASSERT_TRUE(weapons && look && mainCamera && weaponCamera && player);
        RunFor(2.5f);
    }
    std::vector<std::string> ErrorsWith(const std::string& part) const {
        std::vector<std::string> found;
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error && e.text.find(part) != std::string::npos) found.push_back(e.text);
        return found;
    }
    std::string Errors() const {
        std::string all;
        for (const auto& e : ErrorsWith("")) all += e + "\n";
        return all;
    }
    game::Weapon* Active() const { return weapons->activeWeapon.Alive(); }
    game::Weapon* Take(KeyCode key, WeaponID id) {
        Input::InjectKey(key, true);
        Step();
        Input::InjectKey(key, false);
        EXPECT_TRUE(RunUntil([&] { return Active() && Active()->id == id && !weapons->switching; }, 10.0f));
        game::Weapon* w = Active();
        EXPECT_TRUE(RunUntil([&] { return engine::Time::time() > w->startTime + w->readyTime + 0.05f; }, 10.0f));
        return w;
    }
    void Aim(const Vector3& target) {
        engine::Transform* eye = mainCamera->transform();
        Vector3 d = target - eye->position();
        look->rotationX = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
        look->rotationY = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::Mathf::Rad2Deg;
        look->recoilX = look->recoilY = 0.0f;
        RunFor(1.0f);
        EXPECT_GT(Vector3::Dot(eye->forward(), (target - eye->position()).normalized()), 0.999f);
    }
    void Click() {
        Input::InjectMouseButton(0, true);
        Step();
        Input::InjectMouseButton(0, false);
        Step();
    }
    int Bolts() const {
        int n = 0;
        for (GameObject* g : engine::SceneManager::GetActiveScene().AllObjects())
            if (g->name == "FireBolt(Clone)" && engine::Object::IsAlive(g)) ++n;
        return n;
    }

    testing_support::FakeHud* hud = nullptr;
    game::PlayerWeapons* weapons = nullptr;
    game::SmoothMouseLook* look = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::Camera* weaponCamera = nullptr;
    game::FPSPlayer* player = nullptr;
};

TEST_F(SightsScenario, AimingDownTheSightsTakesTheWeaponsFieldOfViewAndGivesItBack) {
    game::Weapon* rifle = Take(KeyCode::Alpha3, WeaponID::M4);
    ASSERT_NE(rifle, nullptr);
    EXPECT_NEAR(mainCamera->fieldOfView, 75.0f, 0.5f);

    Input::InjectMouseButton(1, true);
    RunFor(1.0f);
    ASSERT_TRUE(player->zoomed);
    EXPECT_NEAR(mainCamera->fieldOfView, rifle->fov(), 0.5f);
    // The weapon camera trails the main camera by one frame and sits 20 below it.
    EXPECT_NEAR(weaponCamera->fieldOfView, mainCamera->fieldOfView - 20.0f, 0.5f);
    EXPECT_FLOAT_EQ(look->sensitivityAmt, look->sensitivity * 0.5f);

    Input::InjectMouseButton(1, false);
    RunFor(1.0f);
    EXPECT_FALSE(player->zoomed);
    EXPECT_NEAR(mainCamera->fieldOfView, 75.0f, 0.5f);
    EXPECT_FLOAT_EQ(look->sensitivityAmt, look->sensitivity);
}

TEST_F(SightsScenario, TheWandLaunchesABoltThatFliesAndHurtsTheTarget) {
    game::Weapon* wand = Take(KeyCode::Alpha6, WeaponID::WandFire);
    ASSERT_NE(wand, nullptr);
    auto* target = GameObject::Find("Launcher Target")->GetComponent<game::Stats>();
    Aim({0, 1.5f, -10});
    ASSERT_FLOAT_EQ(target->health, 1000.0f);

    Click();
    ASSERT_EQ(Bolts(), 1) << Errors();
    EXPECT_FLOAT_EQ(target->health, 1000.0f) << "the wand's ray itself deals no damage";
    ASSERT_TRUE(RunUntil([&] { return target->health < 1000.0f; }, 2.0f));
    EXPECT_FLOAT_EQ(target->health, 1000.0f - 60.0f);
    Step();
    EXPECT_EQ(Bolts(), 0) << "the bolt is spent on its first contact";
    EXPECT_EQ(wand->bulletsLeft, 4);
}

TEST_F(SightsScenario, AWandWhoseBoltCouldNeverArriveFiresNothingAndSaysSoOnce) {
    game::Weapon* wand = Take(KeyCode::Alpha6, WeaponID::WandFire);
    ASSERT_NE(wand, nullptr);
    wand->projectileSpeed = 0.0f;
    Aim({0, 1.5f, -10});
    for (int i = 0; i < 3; ++i) {
        Click();
        RunFor(wand->fireRate() + 0.1f);
    }
    EXPECT_EQ(Bolts(), 0);
    EXPECT_EQ(wand->bulletsLeft, 5);
    EXPECT_EQ(ErrorsWith("projectileSpeed").size(), 1u) << Errors();
}

}  // namespace
