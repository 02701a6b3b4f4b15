// The weapons range with the real physics, seen through the sights: aiming down the sights takes the
// weapon's field of view, the wand launches a bolt that flies and hurts a target through its health,
// and a wand whose projectile could never arrive fires nothing.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/Stats.h"
#include "scenarios/RangeFixture.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;
using game::WeaponID;

// Tests aiming and the wand on the weapons range by injecting input, stepping the game and reading
// cameras, health and ammunition. SetUp builds the range first and then picks up the two cameras.
// Each test takes a weapon, acts, and lets enough frames pass for the result to show. Bolts counts
// the projectiles in flight, which tells a real launch from a refused one.
class SightsScenario : public testing_support::RangeFixture {
protected:
    void SetUp() override {
        // Must come first, since the camera used on the next line is set up by the base fixture.
        RangeFixture::SetUp();
        mainCamera = camera->gameObject()->GetComponent<engine::Camera>();
        weaponCamera = GameObject::Find("Weapon Camera")->GetComponent<engine::Camera>();
        ASSERT_TRUE(mainCamera && weaponCamera);
    }
    // Objects already destroyed but still listed in the scene are skipped, so a spent bolt does
    // not count.
    int Bolts() const {
        int n = 0;
        for (GameObject* g : engine::SceneManager::GetActiveScene().AllObjects())
            if (g->name == "FireBolt(Clone)" && engine::Object::IsAlive(g)) ++n;
        return n;
    }

    engine::Camera* mainCamera = nullptr;
    engine::Camera* weaponCamera = nullptr;
};

TEST_F(SightsScenario, AimingDownTheSightsTakesTheWeaponsFieldOfViewAndGivesItBack) {
    game::Weapon* rifle = Take(KeyCode::Alpha3, WeaponID::M4);
    ASSERT_NE(rifle, nullptr);
    EXPECT_NEAR(mainCamera->fieldOfView, 75.0f, 0.5f);

    Input::InjectMouseButton(1, true);
    // The button stays held for the whole second, which gives the field of view time to settle
    // within half a degree of its target.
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
    // The bolt is seen, spinning about the line it flies along.
    GameObject* bolt = GameObject::Find("FireBolt(Clone)");
    ASSERT_NE(bolt, nullptr);
    auto* drawn = bolt->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(drawn && drawn->isVisible()) << "the bolt is drawn";
    // The axes are unit vectors, so their dot product with later ones is the cosine of the turn.
    // Over three steps, above 0.99 allows the flight axis about 8 degrees of drift, while below
    // 0.9 demands that the up axis has turned more than about 25 degrees.
    Vector3 axis = bolt->transform()->right(), up = bolt->transform()->up();
    Step(3);
    ASSERT_TRUE(engine::Object::IsAlive(bolt)) << "still on its way to the target";
    EXPECT_GT(Vector3::Dot(bolt->transform()->right(), axis), 0.99f) << "its flight axis holds";
    EXPECT_LT(Vector3::Dot(bolt->transform()->up(), up), 0.9f) << "while it turns about it";
    ASSERT_TRUE(RunUntil([&] { return target->health < 1000.0f; }, 2.0f));
    // 1000 - 60 = 940 exactly, so a second hit from the same bolt would fail here.
    EXPECT_FLOAT_EQ(target->health, 1000.0f - 60.0f);
    // One more frame lets the bolt's removal take effect before the count.
    Step();
    EXPECT_EQ(Bolts(), 0) << "the bolt is spent on its first contact";
    EXPECT_EQ(wand->bulletsLeft, 4);
}

TEST_F(SightsScenario, AWandWhoseBoltCouldNeverArriveFiresNothingAndSaysSoOnce) {
    game::Weapon* wand = Take(KeyCode::Alpha6, WeaponID::WandFire);
    ASSERT_NE(wand, nullptr);
    wand->projectileSpeed = 0.0f;
    Aim({0, 1.5f, -10});
    // Waiting a little longer than the fire interval makes each click a fresh attempt. Without it,
    // later clicks could be ignored for coming too soon, and a single error would not show that
    // the message is held back.
    for (int i = 0; i < 3; ++i) {
        Click();
        RunFor(wand->fireRate() + 0.1f);
    }
    EXPECT_EQ(Bolts(), 0);
    // Still the full 5, where the launched bolt in the test above left 4: a refused shot costs no
    // ammunition.
    EXPECT_EQ(wand->bulletsLeft, 5);
    EXPECT_EQ(ErrorsWith("projectileSpeed").size(), 1u) << Errors();
}

}  // namespace
