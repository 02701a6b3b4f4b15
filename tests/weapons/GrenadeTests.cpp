// The hand-grenade pool and throw, the explosion's timing and damage by layer, and the launcher's
// shell that explodes on contact.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/weapons/BlockyGranadeController.h"
#include "game/weapons/BlockyGranadeLauncher.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/Stats.h"
#include "support/AnalyticsRecorder.h"
#include "weapons/WeaponRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class GrenadeTest : public testing_support::WeaponFixture {
protected:
    void SetUp() override {
        Unarmed();
        Arm();
        PastStart();
    }
    /// An inactive grenade object like the template: body, box, explosion sound of `soundSeconds`,
    /// the damage area and the explosion as children.
    GameObject* GrenadeTemplate(bool fromLauncher = false, float soundSeconds = 2.0f) {
        GameObject* g = Make(fromLauncher ? "Shell" : "Grenade");
        // Deactivated before the components are added, so they do not start working on the
        // template itself; the copies are activated when they are used.
        g->SetActive(false);
        g->AddComponent<engine::Rigidbody>();
        g->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        auto* sound = g->AddComponent<engine::AudioSource>();
        // Activating a grenade must not play the boom. The clip length matters too, because the
        // grenade is put away when the sound ends.
        sound->playOnAwake = false;
        sound->clip = engine::AudioClip::CreateSeconds("boom", soundSeconds);
        g->AddComponent<game::BlockyGranadeController>()->isFromLauncher = fromLauncher;
        // The order of the children is fixed: the damage area is child 0 and the explosion child
        // 1, and the tests read them by index.
        GameObject* area = testing_support::rig_detail::ChildObject(g, "Damage Area", false);
        auto* sphere = area->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(3.0f);
        sphere->SetIsTrigger(true);
        testing_support::rig_detail::ChildObject(g, "Explosion", false);
        return g;
    }
    // The prefab and force are set before the step, since the pool is filled from the prefab by
    // the time this returns. Zero force lets a grenade fall at the player's feet.
    game::BlockyGranadeLauncher* Launcher(float force = 0.0f) {
        auto* l = Make("Launcher")->AddComponent<game::BlockyGranadeLauncher>();
        l->granadePrefab = GrenadeTemplate();
        l->granadeForce = force;
        Step();
        return l;
    }
    game::Stats* Target(const Vector3& at) {
        GameObject* g = Box("Target", at, {1, 2, 1}, game::kEnemyLayer);
        auto* stats = g->AddComponent<game::Stats>();
        stats->maxHealth = 1000.0f;
        Step();
        return stats;
    }
    // Counts entries whose whole text matches; the comparison adds 1 or 0.
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& e : log->Entries()) n += e.text == text;
        return n;
    }
};

TEST_F(GrenadeTest, ThrowsCycleThePoolAndAnEmptyPouchOnlyRecords) {
    testing_support::AnalyticsRecorder analytics;
    game::BlockyGranadeLauncher* launcher = Launcher(10.0f);
    ASSERT_EQ(launcher->granadeObject.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The slot index runs 0, 1, 2 and is back at 0 after the third throw.
        EXPECT_EQ(launcher->currentGranade, i);
        launcher->LaunchGranade();
        EXPECT_TRUE(launcher->granadeObject[static_cast<size_t>(i)]->activeSelf());
    }
    EXPECT_EQ(launcher->granades, 0);
    EXPECT_EQ(launcher->currentGranade, 0);
    // A fourth throw with nothing left must leave the count at 0 and not at -1, yet it is still
    // recorded, hence four events for three grenades.
    launcher->LaunchGranade();
    EXPECT_EQ(launcher->granades, 0);
    EXPECT_EQ(analytics.Names(), std::vector<std::string>(4, "UseHandGranade"));

    // Once the first grenade is back in the pool, a new box's first throw takes slot 0 again.
    RunFor(5.5f);
    ASSERT_FALSE(launcher->granadeObject[0]->activeSelf());
    launcher->AddGranades(3);
    // Taken before the throw, so the check follows the very object that was in slot 0.
    engine::Ref<GameObject> first = launcher->granadeObject[0];
    launcher->LaunchGranade();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(launcher->granadeObject.size(), 3u);
}

TEST_F(GrenadeTest, ABusyGrenadeIsNeverThrownAgainThePoolGrows) {
    game::BlockyGranadeLauncher* launcher = Launcher(10.0f);
    // Four throws in a row from a pool of three: none has come back by the fourth, so a new copy
    // is needed.
    launcher->granades = 4;
    for (int i = 0; i < 4; ++i) launcher->LaunchGranade();
    ASSERT_EQ(launcher->granadeObject.size(), 4u);
    // A set drops repeated pointers, so a grenade listed twice would bring the count below four.
    std::set<GameObject*> distinct;
    for (const auto& g : launcher->granadeObject) distinct.insert(g.Alive());
    EXPECT_EQ(distinct.size(), 4u);
    // Past the 3 s fuse of all four. A grenade thrown twice would explode once and leave the log
    // one entry short.
    RunFor(4.0f);
    EXPECT_EQ(Logged("Buummmm"), 4) << "every thrown grenade explodes";
}

TEST_F(GrenadeTest, ARebuiltPoolDestroysTheCopiesItReplaces) {
    game::BlockyGranadeLauncher* launcher = Launcher();
    // Slot 1 is not destroyed by the test itself. Losing slot 0 makes the launcher rebuild the
    // whole pool, and this old copy has to go with it or it would be left behind unused.
    engine::Ref<GameObject> survivor = launcher->granadeObject[1];
    engine::Object::Destroy(launcher->granadeObject[0].Alive());
    RunFor(0.1f);
    EXPECT_EQ(launcher->granadeObject.size(), 3u);
    EXPECT_FALSE(survivor.Alive());
    // Passing true includes inactive objects, which is needed because pooled grenades and the
    // template are inactive.
    EXPECT_EQ(engine::FindObjectsOfType<game::BlockyGranadeController>(true).size(), 3u + 1u)
        << "the new pool and the template";
}

TEST_F(GrenadeTest, ExplosionTimingAndDamageByLayer) {
    for (bool christmas : {false, true}) {
        SCOPED_TRACE(christmas ? "festive grenade" : "hand grenade");
        rig.fps->hitPoints = 150.0f;
        game::Stats* target = Target({1.5f, 1, 1.5f});
        game::BlockyGranadeLauncher* launcher = Launcher();
        // A throw without force drops the grenade at the player's feet, beside the target.
        engine::GameObject* grenade = launcher->granadeObject[0].Alive();
        // Set on the pooled copy that is about to be thrown, so the template keeps its own value.
        grenade->GetComponent<game::BlockyGranadeController>()->isChristmasWeap = christmas;
        launcher->LaunchGranade();
        // The checks at 2.9 s and 3.1 s enclose the 3 s fuse.
        RunFor(2.9f);
        EXPECT_FLOAT_EQ(target->health, 1000.0f) << "contacts before the explosion do nothing";
        EXPECT_FALSE(grenade->transform()->GetChild(1)->gameObject()->activeSelf());
        RunFor(0.2f);
        EXPECT_TRUE(grenade->transform()->GetChild(1)->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(target->health, 950.0f);
        // The hand grenade takes 50 from its thrower, 150 to 100, while the festive one spares the
        // player but hurts the target just the same.
        EXPECT_FLOAT_EQ(rig.fps->hitPoints, christmas ? 150.0f : 100.0f);
        RunFor(0.5f);
        EXPECT_FALSE(grenade->transform()->GetChild(0)->gameObject()->activeSelf()) << "damage area off";
        EXPECT_TRUE(grenade->activeSelf());
        // Brings the total to 5.2 s, just past the 3 s fuse plus the 2 s sound.
        RunFor(1.6f);
        EXPECT_FALSE(grenade->activeSelf()) << "back in the pool when its sound ends";
        // Immediate removal keeps this round's target and launcher out of the next round.
        engine::Object::DestroyImmediate(target->gameObject());
        engine::Object::DestroyImmediate(launcher->gameObject());
    }
}

TEST_F(GrenadeTest, ALaunchedShellExplodesOnceOnContactButNotOnTheWorldLimit) {
    for (bool limit : {true, false}) {
        SCOPED_TRACE(limit ? "world limit" : "ground");
        // The two rounds use the same box and differ in its name alone, so the name decides
        // whether contact sets the shell off.
        GameObject* ground = Box(limit ? "WorldLimit" : "Ground", {0, 0.5f, 10}, {4, 1, 4});
        game::Stats* target = Target({1.5f, 2, 10});
        // The shell starts 1 m above the top of the ground and falls on it. Its 0.5 s sound lets
        // the fall, the blast and the removal fit into the 1.5 s below.
        GameObject* shell = engine::GameObject::Instantiate(GrenadeTemplate(true, 0.5f), {0, 2, 10}, {});
        shell->SetActive(true);
        engine::Ref<GameObject> alive = shell;
        RunFor(1.5f);
        // One blast takes 50; a second one from a repeated contact would leave 900.
        EXPECT_FLOAT_EQ(target->health, limit ? 1000.0f : 950.0f);
        EXPECT_EQ(alive.Alive() != nullptr, limit);
        // The shell that hit the world limit is still there and has to be cleared by hand.
        if (GameObject* g = alive.Alive()) engine::Object::DestroyImmediate(g);
        engine::Object::DestroyImmediate(target->gameObject());
        engine::Object::DestroyImmediate(ground);
        Step();
    }
}

}  // namespace
