// Water, ladders and the hazard volumes acting on the real player body.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/Time.h"
#include "game/player/DamageZone.h"
#include "game/player/FoodPickup.h"
#include "game/player/InstantDeathCollider.h"
#include "game/player/Ladder.h"
#include "game/player/WaterZone.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/Stats.h"
#include "player/PlayerRig.h"

namespace {

using engine::GameObject;
using engine::RenderSettings;
using engine::Vector3;

class ZoneTest : public testing_support::PlayerFixture {
protected:
    void SetUp() override {
        RenderSettings::Reset();
        Box("Floor", {0, -0.5f, 0}, {60, 1, 60});
        BuildPlayer({0, 0, 0});
        Settle();
    }
    /// A trigger volume holding `T`, centred at `center`.
    template <typename T>
    T* Volume(const std::string& name, const Vector3& center, const Vector3& size) {
        GameObject* g = Make(name);
        g->transform()->SetPosition(center);
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return g->AddComponent<T>();
    }
    void Teleport(const Vector3& at) {
        rig.body->SetVelocity(Vector3::zero());
        rig.body->SetPosition(at);
    }
    float CameraY() const { return rig.camera->transform()->position().y; }
};

TEST_F(ZoneTest, WaterCountsAnAirborneEntryButNotAWalkIn) {
    // A volume switched on around a player standing on the ground: he waded in.
    auto* water = Volume<game::WaterZone>("Water", {0, 1.5f, 0}, {8, 3, 8});
    RunFor(0.5f);
    EXPECT_FALSE(rig.walker->inWater);
    engine::Object::DestroyImmediate(water->gameObject());
    RunFor(0.2f);

    // Dropped in from above: in the water and, this deep, swimming and below the surface.
    Volume<game::WaterZone>("Pool", {10, 1.5f, 0}, {8, 3, 8});
    Step();
    Teleport({10, 5, 0});
    ASSERT_TRUE(RunUntil([&] { return rig.walker->inWater; }, 3.0f));
    EXPECT_TRUE(RunUntil([&] { return rig.walker->swimming; }, 3.0f));
    EXPECT_TRUE(RunUntil([&] { return rig.walker->belowWater; }, 3.0f));
}

TEST_F(ZoneTest, HeldBreathAndTheUnderwaterLookFollowTheCameraWhileInside) {
    engine::Color land = RenderSettings::ambientLight();
    auto* water = Volume<game::WaterZone>("Pool", {0, 1.5f, 0}, {8, 3, 8});
    water->underwaterFogEnabled = true;
    Step();
    Teleport({0, 5, 0});
    ASSERT_TRUE(RunUntil([&] { return rig.walker->holdingBreath; }, 5.0f)) << "camera " << CameraY();
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::ambientLight(), water->underwaterLightColor);

    // The water drains below the camera while he stays in it: he breathes again at once.
    water->transform()->SetPosition({0, CameraY() - 1.6f, 0});
    ASSERT_TRUE(RunUntil([&] { return !rig.walker->holdingBreath; }, 1.0f));
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::ambientLight(), land);

    // Under again, then out of the volume while under: the land look still comes back.
    water->transform()->SetPosition({0, CameraY() + 0.5f, 0});
    ASSERT_TRUE(RunUntil([&] { return rig.walker->holdingBreath; }, 1.0f));
    water->transform()->SetPosition({30, 1.5f, 0});
    ASSERT_TRUE(RunUntil([&] { return !rig.walker->inWater; }, 1.0f));
    EXPECT_FALSE(rig.walker->holdingBreath);
    EXPECT_TRUE(rig.walker->canWaterJump);
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::ambientLight(), land);
}

TEST_F(ZoneTest, LeavingALadderHoldsOffTheNextJump) {
    auto* ladder = Volume<game::Ladder>("Ladder", {0, 1, 0}, {2, 3, 2});
    ASSERT_TRUE(RunUntil([&] { return rig.walker->climbing; }, 1.0f));
    ladder->transform()->SetPosition({20, 1, 0});
    ASSERT_TRUE(RunUntil([&] { return !rig.walker->climbing; }, 1.0f));
    EXPECT_NEAR(rig.walker->landStartTime, engine::Time::time() + 0.25f, 0.05f);
}

TEST_F(ZoneTest, DamageZoneShareOneTimerBetweenThePlayerAndEnemies) {
    rig.fps->hitPoints = 150.0f;
    // An enemy with the older health, and one with only the newer one (nothing to hurt, no crash).
    auto enemy = [&](const char* name, float x) {
        GameObject* g = Make(name);
        g->layer = game::kEnemyLayer;
        g->transform()->SetPosition({x, 1, 0});
        g->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        g->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        return g;
    };
    auto* soldier = enemy("Soldier", 1.2f)->AddComponent<game::CharacterDamage>();
    soldier->hitPoints = 100.0f;
    enemy("Robot", -1.2f)->AddComponent<game::Stats>()->maxHealth = 100.0f;
    auto* zone = Volume<game::DamageZone>("Damage Zone", {0, 1, 0}, {4, 2, 4});
    zone->damage = 1.0f;
    RunFor(3.6f);
    // Hits land at most every 1.75 s, whoever takes them: three in 3.6 s between the two.
    float player = 150.0f - rig.fps->hitPoints;
    float soldierTaken = 100.0f - soldier->hitPoints;
    EXPECT_EQ(player + soldierTaken, 3.0f);
    EXPECT_GE(player, 1.0f);
}

TEST_F(ZoneTest, InstantDeathDestroysBodiesButNeverThePlayer) {
    // A crate whose collider sits on a child of its body.
    GameObject* crate = Make("Crate");
    crate->transform()->SetPosition({5, 3, 0});
    crate->AddComponent<engine::Rigidbody>();
    GameObject* shell = testing_support::rig_detail::ChildObject(crate, "Shell");
    shell->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    engine::Ref<GameObject> crateRef = crate;
    Volume<game::InstantDeathCollider>("Crate Pit", {5, 0.5f, 0}, {3, 1, 3});
    // An untagged collider below the player (a probe, say) meets the player's pit first.
    GameObject* probe = testing_support::rig_detail::ChildObject(rig.player, "Probe");
    auto* probeBox = probe->AddComponent<engine::BoxCollider>();
    probeBox->SetSize({0.2f, 0.2f, 0.2f});
    probeBox->SetIsTrigger(true);
    rig.fps->hitPoints = 150.0f;
    Volume<game::InstantDeathCollider>("Player Pit", {0, 1, 0}, {2, 3, 2});
    RunFor(2.0f);
    EXPECT_FALSE(crateRef.Alive()) << "the whole body goes";
    EXPECT_TRUE(engine::Object::IsAlive(rig.player));
    EXPECT_TRUE(engine::Object::IsAlive(probe));
    EXPECT_TRUE(rig.hud->saveMe->activeSelf()) << "the deadly hit opened the save-me offer";
}

TEST_F(ZoneTest, FoodAndDrinkRelieveTheNeedAndHealUpToTheMaximum) {
    struct Case {
        const char* name;
        bool drink;
        bool needOn;
        float need;
        float health;
        float expectNeed;
        float expectHealth;
        bool removed;
    } cases[] = {
        {"food: hunger down to 0, health up to the maximum", false, true, 10, 198, 0, 200, true},
        {"drink: thirst down by its amount", true, true, 40, 100, 25, 105, true},
        {"not hungry: nothing happens", false, true, 0, 100, 0, 100, false},
        {"hunger off: nothing happens", false, false, 30, 100, 30, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::FPSPlayer& p = *rig.fps;
        p.usePlayerHunger = p.usePlayerThirst = c.needOn;
        p.hungerPoints = p.thirstPoints = c.need;
        p.hitPoints = c.health;
        GameObject* g = Make("Item");
        game::FoodPickup* item = c.drink ? g->AddComponent<game::DrinkPickup>() : g->AddComponent<game::FoodPickup>();
        Step();
        item->PickUpItem();
        Step();
        EXPECT_FLOAT_EQ(c.drink ? p.thirstPoints : p.hungerPoints, c.expectNeed);
        EXPECT_FLOAT_EQ(p.hitPoints, c.expectHealth);
        EXPECT_EQ(!engine::Object::IsAlive(item), c.removed);
        if (engine::Object::IsAlive(item)) engine::Object::DestroyImmediate(g);
        p.usePlayerHunger = p.usePlayerThirst = false;
    }
}

}  // namespace
