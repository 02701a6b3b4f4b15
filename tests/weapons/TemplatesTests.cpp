/*
 * Loads prop prefabs by name, places them near each other and follows a chain reaction through
 * them. One damage message sets off a barrel, whose blast breaks a crate and triggers a mine, and
 * the mine then kills a soldier. The checks sit between short runs of simulated time, so they
 * cover the order of events as well as the outcome.
 */
#include <gtest/gtest.h>

#include "engine/scene/Prefab.h"
#include "engine/scene/Prefabs.h"
#include "game/weapons/BreakableObject.h"
#include "weapons/CombatRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class TemplateTest : public testing_support::CombatFixture {
protected:
    GameObject* Place(const std::string& name, const Vector3& at) {
        engine::Prefab* prefab = engine::Prefabs::Load(name);
        EXPECT_NE(prefab, nullptr) << name;
        if (!prefab) return nullptr;
        return GameObject::Instantiate(prefab->root(), at, engine::Quaternion::identity());
    }
};

TEST_F(TemplateTest, AShotBarrelBreaksTheCrateAndSetsOffTheMineThatKillsTheSoldier) {
    game::CubePickupManager* cubes = Cubes(0);
    // The cube template waits inactive and far below the scene, so it is neither counted among the
    // active cubes nor within reach of a blast.
    GameObject* cubeTemplate = Place("EnemyCube", {0, -100, 0});
    cubeTemplate->SetActive(false);
    cubes->CubePrefab = cubeTemplate;
    GameObject* barrel = Place("ExplosiveBarrel", {0, 0.55f, 0});
    GameObject* crate = Place("BreakableCrate", {-1.2f, 0.5f, 0});
    GameObject* mine = Place("Mine", {3, 0.1f, 0});
    // The soldier stands about 1.55 m from the mine, inside its radius of 2, and 4.5 m from the
    // barrel. The Ref turns false once the object is destroyed, so it can be tested after the
    // death.
    engine::Ref<GameObject> soldier = Soldier("Soldier", {4.5f, 0.5f, 0})->gameObject();
    Step();

    // What the weapon's hit dispatch sends to a prop.
    barrel->SendMessage("Damage", engine::Value(50.0f));
    EXPECT_TRUE(barrel->GetComponent<game::ExplosiveObject>()->detonated);
    RunFor(0.25f);
    EXPECT_TRUE(crate->GetComponent<game::BreakableObject>()->broken);
    EXPECT_FALSE(crate->transform()->Find("Shootable")->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    auto* mineBody = mine->GetComponent<game::MineExplosion>();
    EXPECT_TRUE(mineBody->detonated);
    EXPECT_FLOAT_EQ(mineBody->radius, 2.0f);
    // Still alive when the mine has already gone off; the death follows within the next quarter
    // second.
    EXPECT_TRUE(soldier);
    RunFor(0.25f);
    EXPECT_FALSE(soldier);
    EXPECT_EQ(ActiveCubes(cubes), 10);
    RunFor(2.0f);
    EXPECT_TRUE(barrel->IsDestroyed());
    EXPECT_TRUE(mine->IsDestroyed());
    // The broken crate stays in the scene, unlike the barrel and the mine.
    EXPECT_FALSE(crate->IsDestroyed());
}

}  // namespace
