// The shipped mission levels played as a player plays them: the pilot draws a gun with its number
// key, walks with W through the walls' gaps, turns with the mouse and fires with the button until
// the level's end comes. Beside it, what each level must hold for that road to exist at all: only
// enemies the player's guns can hurt in the count, the count the maps announce, the supplies where
// the level's balance finds them, a spawner that runs dry, traps that wake their squads, and every
// built hazard, pickup and enemy met in some level.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"

#include <map>
#include <set>
#include <string>

#include "LevelPilot.h"
#include "support/WidgetClicks.h"
#include "engine/input/Input.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/Data.h"
#include "game/core/SceneManagement.h"
#include "game/enemies/base/Enemy.h"
#include "game/enemies/base/EnemyWeapon.h"
#include "game/enemies/drone/FlyingObjectDamaged.h"
#include "game/enemies/helicopter/HelicopterDamage.h"
#include "game/enemies/spawning/AgentSpawner.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/enemies/spawning/MonsterTrigger.h"
#include "game/enemies/spider/SpiderbotController.h"
#include "game/enemies/tank/TankDamaged.h"
#include "game/flow/EnemyCounter.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/TimeManager.h"
#include "game/flow/UIInformationManager.h"
#include "game/online/OnlineTypes.h"
#include "game/screens/MovingElevator.h"
#include "game/screens/MovingPlatform.h"
#include "game/screens/WeaponImageSwap.h"
#include "game/player/DamageZone.h"
#include "game/player/EdgeClimbTrigger.h"
#include "game/player/FoodPickup.h"
#include "game/player/InstantDeathCollider.h"
#include "game/player/Ladder.h"
#include "game/player/WaterZone.h"
#include "game/weapons/AmmoGranadeController.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/BlockyGranadeLauncher.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/HealthPickup.h"
#include "MissionFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A level's position here is its slot number, which also indexes the announced enemy counts in
// TimeManager: slot 0 is Level1, slot 6 is LevelExt-1. Reordering the names would compare a level
// with another level's count.
const char* const kLevels[] = {"Level1",     "Level2",     "Level3",     "Level4",     "Level5",     "Level6",
                               "LevelExt-1", "LevelExt-2", "LevelExt-3", "LevelExt-4", "LevelExt-5", "LevelExt-6"};

// Load must succeed before Play, Inside or Left is used, because all three go through the pointers
// that it fills.
class LevelClearScenario : public testing_support::MissionFixture {
protected:
    // Returns false when the scene does not become active within 2 seconds or has no container or
    // counter. After such a timeout both pointers still hold what an earlier call found, so a
    // caller has to stop on false.
    bool Load(const std::string& level) {
        // Cleared before the scene is requested, so Errors() covers the loading of this level and
        // everything after it, but nothing from the level before.
        log->Clear();
        engine::SceneManager::LoadScene(level);
        // The switch is not taken as done when LoadScene returns; searching before the name
        // changes could find the old level's objects.
        if (!RunUntil([&] { return game::SceneManagement::Name() == level; }, 2.0f)) return false;
        Settle();
        container = engine::FindObjectOfType<game::EnemyManager>();
        counter = engine::FindObjectOfType<game::EnemyCounter>();
        return container && counter;
    }
    template <typename T>
    bool Inside(T* c) const {
        // Tests ancestry rather than the direct parent, so an object nested deeper under the
        // container also counts as inside.
        return c->transform()->IsChildOf(container->transform());
    }
    /// Plays until the level ends or `seconds` of game time pass; true when it ended.
    bool Play(float seconds) {
        testing_support::LevelPilot pilot;
        if (!pilot.Ready()) return false;
        bool ended = RunUntil(
            [&] {
                // The end condition also does the playing: each time RunUntil asks whether the
                // level is over, the pilot first makes its next move.
                pilot.Drive();
                return counter->completed;
            },
            seconds);
        // Reached whether the level ended or time ran out, so the pilot's input is let go before
        // the test goes on stepping.
        pilot.Release();
        // The pilot is local to this call, so its trigger figure is copied out for the test to
        // check afterwards.
        trigger = pilot.trigger;
        return ended;
    }
    // Joins the error entries, one per line. Comparing the result with an empty string makes a
    // failing test print the messages themselves.
    std::string Errors() const {
        std::string text;
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error) text += e.text + "\n";
        return text;
    }
    GameObject* Object(const char* name) const { return GameObject::Find(name); }
    // A missing label gives a placeholder instead of a null dereference, so a text comparison
    // fails with a readable value.
    static std::string TextOf(const engine::Ref<engine::Text>& label) {
        const engine::Text* t = label.Alive();
        return t ? t->text : "<no label>";
    }
    // Describes the remaining enemies for a failure message, in the form "Soldier2 at 3.000000,
    // 12.000000; ", where the numbers are x and z. Streamed after an assertion, it runs only when
    // that assertion fails.
    std::string Left() const {
        std::string text;
        for (int i = 0; i < container->Children(); ++i) {
            engine::Transform* t = container->Item(i);
            text += t->gameObject()->name + " at " + std::to_string(t->position().x) + ", " +
                    std::to_string(t->position().z) + "; ";
        }
        return text;
    }

    // Not owned: both pointers refer to objects of the loaded scene and are replaced by the next
    // successful Load. Code that may outlive the scene has to hold an engine::Ref instead.
    game::EnemyManager* container = nullptr;
    game::EnemyCounter* counter = nullptr;
    int trigger = 0;
};

TEST_F(LevelClearScenario, EveryLevelCountsOnlyWhatTheGunsHurtAndAnnouncesItsOwnCount) {
    // Gathers kinds over all the levels and is checked only after the loop, so a kind needs to
    // appear in just one of them.
    std::set<std::string> met;
    // The bound is the length of kLevels; a level added there is not visited until this number
    // grows too.
    for (int slot = 0; slot < 12; ++slot) {
        const char* level = kLevels[slot];
        SCOPED_TRACE(level);
        ASSERT_TRUE(Load(level));
        EXPECT_EQ(Errors(), "");
        // The player's shots reach an enemy through its damage intake; the legacy health is only
        // reached by blasts and zones, so no such soldier may hold the level open.
        for (auto* legacy : engine::FindObjectsOfType<game::CharacterDamage>(true)) {
            // A guard may stand in the level, but not under the container, where the count would
            // wait for an enemy that shots cannot kill.
            EXPECT_FALSE(Inside(legacy)) << legacy->gameObject()->name;
            met.insert("guard");
        }
        int counted = 0;
        for (int i = 0; i < container->Children(); ++i) {
            GameObject* enemy = container->Item(i)->gameObject();
            // Searches the children and inactive objects as well, since the damage intake may sit
            // on a part of the enemy rather than on its root.
            EXPECT_NE(enemy->GetComponentInChildren<game::Stats>(true), nullptr) << enemy->name;
            counted++;
        }
        // A spawner adds what it makes before it runs dry.
        for (auto* spawner : engine::FindObjectsOfType<game::AgentSpawner>(true)) {
            // The spawner's enemies are added to the container's total below, which makes sense
            // only if it belongs to that container.
            ASSERT_TRUE(Inside(spawner));
            // Each direct child of the spawner stands for one enemy still to come. A container of
            // 4 and a spawner with 2 children would have to be announced as 6.
            counted += static_cast<int>(spawner->transform()->childCount());
            met.insert("spawner");
        }
        auto* times = game::TimeManager::Instance();
        ASSERT_NE(times, nullptr);
        EXPECT_EQ(counted, times->m_EnemiesInLevel[static_cast<size_t>(slot)]) << "the map announces what the level holds";
        // The level's balance finds its supplies under the two parents it looks for.
        GameObject* ammoParent = Object("Ammo Pickups");
        GameObject* healthParent = Object("Health Pickups");
        // Both parents must exist even in a level without pickups, and the loops below dereference
        // them.
        ASSERT_TRUE(ammoParent && healthParent);
        for (auto* ammo : engine::FindObjectsOfType<game::AmmoPickupC17>(true))
            EXPECT_TRUE(ammo->transform()->IsChildOf(ammoParent->transform())) << ammo->gameObject()->name;
        for (auto* health : engine::FindObjectsOfType<game::HealthPickup>(true))
            EXPECT_TRUE(health->transform()->IsChildOf(healthParent->transform())) << health->gameObject()->name;
        // What the player meets here.
        for (auto* gun : engine::FindObjectsOfType<game::EnemyWeapon>(true))
            if (gun->arrow()) met.insert("arrows");
        // Where an entry joins two searches, both must succeed in the same level: food in one
        // level and drink in another would not count as "food".
        const std::map<std::string, bool> found = {
            {"helicopter", !engine::FindObjectsOfType<game::HelicopterDamage>(true).empty()},
            {"drone", !engine::FindObjectsOfType<game::FlyingObjectDamaged>(true).empty()},
            {"spider", !engine::FindObjectsOfType<game::SpiderbotController>(true).empty()},
            {"tank", !engine::FindObjectsOfType<game::TankDamaged>(true).empty()},
            {"water", !engine::FindObjectsOfType<game::WaterZone>(true).empty()},
            {"ladder", !engine::FindObjectsOfType<game::Ladder>(true).empty()},
            {"ledge", !engine::FindObjectsOfType<game::EdgeClimbTrigger>(true).empty()},
            {"embers", !engine::FindObjectsOfType<game::DamageZone>(true).empty()},
            {"pit", !engine::FindObjectsOfType<game::InstantDeathCollider>(true).empty()},
            {"food", !engine::FindObjectsOfType<game::FoodPickup>(true).empty() &&
                         !engine::FindObjectsOfType<game::DrinkPickup>(true).empty()},
            {"trap", !engine::FindObjectsOfType<game::MonsterTrigger>(true).empty()},
            {"lift", !engine::FindObjectsOfType<game::MovingElevator>(true).empty() &&
                         !engine::FindObjectsOfType<game::MovingPlatform>(true).empty()},
            {"crate", !engine::FindObjectsOfType<game::MonsterItemTrap>(true).empty()},
            {"grenades", game::BlockyGranadeLauncher::instance() != nullptr &&
                             !engine::FindObjectsOfType<game::AmmoGranadeController>(true).empty()},
        };
        for (const auto& [what, here] : found)
            if (here) met.insert(what);
        EXPECT_NE(game::BlockyGranadeLauncher::instance(), nullptr) << "every level has the grenade button";
    }
    // These labels must match the strings inserted above letter for letter. A new kind is only
    // enforced once it is added to this list as well.
    for (const char* what : {"guard", "spawner", "arrows", "helicopter", "drone", "spider", "tank", "water", "ladder",
                             "ledge", "embers", "pit", "food", "trap", "crate", "grenades", "lift"})
        EXPECT_TRUE(met.count(what)) << what << " is met in no mission level";
}

TEST_F(LevelClearScenario, LevelOneIsClearedByShootingAndItsSpawnerRunsDry) {
    ASSERT_TRUE(Load("Level1"));
    auto spawners = engine::FindObjectsOfType<game::AgentSpawner>(true);
    // Asserted rather than expected because the next line takes the first element.
    ASSERT_EQ(spawners.size(), 1u);
    GameObject* spawner = spawners[0]->gameObject();
    EXPECT_FALSE(spawner->activeSelf()) << "the reinforcements wait for the player to pass the wall";
    auto* fps = engine::FindObjectOfType<game::FPSPlayer>();
    auto* weapons = engine::FindObjectOfType<game::PlayerWeapons>();
    // Has to be checked before the level is played, since clearing it unlocks the shotgun.
    EXPECT_EQ((*weapons)[game::WeaponID::Shotgun], nullptr) << "the shotgun is the first level's reward";
    auto* info = game::UIInformationManager::Instance();
    ASSERT_NE(info, nullptr);
    // Kept from the start because the container empties during play, while the level-complete card
    // is compared with the starting number.
    const int enemies = container->Children();
    EXPECT_EQ(TextOf(info->m_LevelText), "1");
    EXPECT_EQ(TextOf(info->m_EnemyText), std::to_string(container->Children()));
    // The limit of 170 seconds lies 10 below the mission's 3:00, or 180 seconds, so a run that
    // passes here should also be in time for the weapon reward.
    ASSERT_TRUE(Play(170.0f)) << "health " << fps->hitPoints << ", player at " << fps->transform()->position().x << ", "
                              << fps->transform()->position().z << ", enemies left: " << Left();
    EXPECT_GT(trigger, 0);
    EXPECT_GT(fps->hitPoints, 0.0f);
    EXPECT_TRUE(game::Data::WeaponUnlocked(game::WeaponID::Shotgun)) << "cleared within its 3:00";
    // The level's end fills the HUD's count and every level-complete line, and shows the reward in colour.
    EXPECT_EQ(TextOf(info->m_EnemyText), "0");
    EXPECT_EQ(TextOf(info->m_LevelCompleteEnemyText), "You Killed " + std::to_string(enemies) + " Enemies");
    EXPECT_EQ(TextOf(info->m_LevelCompleteTimerText), "Mission time was: 3:00");
    // rfind with position 0 tests for a prefix. The time that follows depends on the run, so only
    // the opening words are fixed.
    EXPECT_EQ(TextOf(info->m_LevelCompletedInTimeText).rfind("You took: ", 0), 0u);
    EXPECT_EQ(TextOf(info->m_LevelCompleteWeaponText), "You now have the permanent weapon");
    game::WeaponImageSwap* congrats = info->m_CongratsWeaponImage.Alive();
    ASSERT_NE(congrats, nullptr);
    auto* picture = congrats->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    // The first half matters: without it, two empty sprite references could compare equal and
    // pass.
    EXPECT_TRUE(picture->sprite && picture->sprite == congrats->m_Colour.at(0)) << "the first level's colour picture";
    EXPECT_TRUE(congrats->gameObject()->activeInHierarchy()) << "the level-complete card shows its lines";
    // Gives the title time to be typed out before its full text is compared.
    RunFor(1.5f);
    engine::GameObject* title = Object("CompleteTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Text>()->text, "MISSION COMPLETE") << "typed out on the card";
    // The player passed the wall on his way, so the spawner woke, made its copies and ran dry.
    EXPECT_TRUE(spawner->activeSelf());
    // The result sequence may leave the level meanwhile; a container gone with its scene holds no copy.
    engine::Ref<game::EnemyManager> kept(container);
    // A long wait, so that a spawner still running after the end would have time to show it by
    // adding another enemy.
    RunFor(40.0f);
    if (game::EnemyManager* left = kept.Alive()) {
        EXPECT_EQ(left->Children(), 0) << "no copy comes after the level's end";
    }
    EXPECT_EQ(Object("SpawnPoint1"), nullptr);
    EXPECT_EQ(Object("SpawnPoint2"), nullptr);
    // Must come before the next Load, which clears the log; here it covers the whole stay in
    // Level1, the fight and the result sequence included.
    EXPECT_EQ(Errors(), "");
    // The next level starts with the reward in the hands' list.
    ASSERT_TRUE(Load("Level2"));
    // Looked up again because the earlier pointer belongs to the player of the level just left.
    weapons = engine::FindObjectOfType<game::PlayerWeapons>();
    ASSERT_NE(weapons, nullptr);
    EXPECT_NE((*weapons)[game::WeaponID::Shotgun], nullptr);
    // Shows that clearing the first level added its own reward and did not open the whole list.
    EXPECT_EQ((*weapons)[game::WeaponID::WandFire], nullptr);
}

TEST_F(LevelClearScenario, AnArenaLevelIsClearedByShooting) {
    ASSERT_TRUE(Load("Level3"));
    auto* fps = engine::FindObjectOfType<game::FPSPlayer>();
    const int enemies = container->Children();
    // With no enemies at the start, the comparison of trigger and count below would prove nothing.
    ASSERT_GT(enemies, 0);
    ASSERT_TRUE(Play(300.0f)) << "enemies left " << container->Children() << ", health " << fps->hitPoints;
    // Compared with the starting count: 5 enemies would need a figure of at least 6.
    EXPECT_GT(trigger, enemies) << "every enemy fell to the player's shots";
    EXPECT_GT(fps->hitPoints, 0.0f);
    // The level ended while the guard still stood, so completion does not wait for it.
    EXPECT_NE(Object("Guard1"), nullptr) << "the guard is no part of the count";
    EXPECT_EQ(Errors(), "");
}

TEST_F(LevelClearScenario, TheTrapWakesItsSquadWiredToThePlayer) {
    ASSERT_TRUE(Load("LevelExt-1"));
    GameObject* trap = Object("SquadTrap");
    // The squad member starts inactive, so it is picked by name from a search that includes
    // inactive objects. If several shared the name, the last one found would be used.
    GameObject* hidden = nullptr;
    for (auto* e : engine::FindObjectsOfType<game::Enemy>(true))
        if (e->gameObject()->name == "Hidden1") hidden = e->gameObject();
    ASSERT_TRUE(trap && hidden);
    EXPECT_FALSE(hidden->activeSelf());
    const int before = container->Children();
    // The player stands south of the trap and walks north through it.
    auto* body = engine::FindObjectOfType<game::FPSPlayer>()->GetComponent<engine::Rigidbody>();
    // Copied while the trap exists, as it is gone once it has fired. Only z is used; x comes from
    // the fixed lane at -20.
    Vector3 at = trap->transform()->position();
    // Three units short of the trap, with north as +z, so holding W carries the player through it.
    body->SetPosition({-20, 1.1f, at.z - 3});
    body->SetVelocity(Vector3::zero());
    // Lets the moved body come to rest before the walk begins.
    RunFor(0.5f);
    engine::Input::InjectKey(engine::KeyCode::W, true);
    bool woke = RunUntil([&] { return hidden->activeSelf(); }, 5.0f);
    // Released before the assertion, which would leave the test at once on failure with the key
    // still held.
    engine::Input::InjectKey(engine::KeyCode::W, false);
    ASSERT_TRUE(woke);
    EXPECT_EQ(Object("SquadTrap"), nullptr) << "the trap fires once";
    EXPECT_EQ(container->Children(), before) << "the squad counted from the start";
    auto* enemy = hidden->GetComponent<game::Enemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->set()) << "the container wired it to the player before the trap hid it";
}

TEST_F(LevelClearScenario, TheGrenadeButtonThrowsWhereThePlayerLooksAndBlastsReachTheGuard) {
    ASSERT_TRUE(Load("Level1"));
    auto* launcher = game::BlockyGranadeLauncher::instance();
    ASSERT_NE(launcher, nullptr);
    auto* guard = Object("Guard")->GetComponent<game::CharacterDamage>();
    ASSERT_NE(guard, nullptr);
    // The baseline for the blast: any drop below it counts as a hit, however small.
    const float health = guard->hitPoints;
    // The guard walks north along x = 10; the player waits ahead of it on its route, looking at it,
    // and clicks the grenade button where it is drawn as the guard comes near.
    auto* fps = engine::FindObjectOfType<game::FPSPlayer>();
    auto* body = fps->GetComponent<engine::Rigidbody>();
    body->SetPosition({10, 1.1f, 24});
    body->SetVelocity(Vector3::zero());
    auto* button = Object("GrenadeButton");
    ASSERT_NE(button, nullptr);
    engine::Vector2 drawn;
    // Also fills in the screen point that the mouse is sent to below.
    ASSERT_TRUE(testing_support::Reachable(button, &drawn));
    const int grenades = launcher->granades;
    // Used here only to turn the view; the test moves the pointer and presses the button itself.
    testing_support::LevelPilot pilot;
    // The flag is declared ahead of the result in the same statement, so it is already initialised
    // when the lambda first runs.
    bool thrown = false, hurt = RunUntil(
        [&] {
            // Must stay first: a guard killed by the blast is gone, and the lines below would use
            // a dead pointer. Its disappearance counts as hurt.
            if (!Object("Guard")) return true;
            Vector3 g = guard->transform()->position();
            float d = Vector3::Distance(g, body->position());
            pilot.Look(g + Vector3(0, 1.5f, 0));
            engine::Input::InjectMousePosition({drawn.x, drawn.y});
            // Down for exactly one poll. At distance 9.4 the button stays up, at 8.9 it goes down,
            // and on the next poll the flag set below lets it up again. Setting the flag before
            // this line would mean it is never pressed.
            engine::Input::InjectMouseButton(0, !thrown && d < 9.0f);
            if (!thrown && d < 9.0f) thrown = true;
            return guard->hitPoints < health;
        },
        30.0f);
    // Covers a loop that ended or timed out with the button still down.
    engine::Input::InjectMouseButton(0, false);
    EXPECT_TRUE(thrown);
    EXPECT_EQ(launcher->granades, grenades - 1) << "the button threw one grenade";
    EXPECT_TRUE(hurt) << "the blast reached the guard, whom no gun hurts";
}

TEST_F(LevelClearScenario, TheRifleBringsDownTheDrone) {
    struct Case {
        const char* level;
        const char* enemy;
        float seconds;
    } cases[] = {{"DroneRange", "Drone", 90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        log->Clear();
        // Loaded by hand because Load() fails without both a container and a counter, while this
        // test treats the container as optional. The fixture's own pointers are therefore not set
        // here.
        engine::SceneManager::LoadScene(c.level);
        ASSERT_TRUE(RunUntil([&] { return game::SceneManagement::Name() == c.level; }, 2.0f));
        Settle();
        GameObject* enemy = Object(c.enemy);
        ASSERT_NE(enemy, nullptr);
        // The flying enemy alone: the rest of the level's enemies are taken away before the fight.
        if (auto* others = engine::FindObjectOfType<game::EnemyManager>())
            for (engine::Transform* child : others->transform()->Children())
                if (child->gameObject() != enemy) engine::Object::Destroy(child->gameObject());
        // Removed separately, since a spider need not be a child of the container.
        for (auto* spider : engine::FindObjectsOfType<game::SpiderbotController>(true))
            engine::Object::Destroy(spider->gameObject());
        // Destroyed objects go at the end of a frame, so one step clears them before the pilot
        // looks for its way.
        Step();
        testing_support::LevelPilot pilot;
        ASSERT_TRUE(pilot.Ready());
        auto* fps = engine::FindObjectOfType<game::FPSPlayer>();
        bool down = RunUntil(
            [&] {
                // Looked up by name on every poll instead of reusing the first pointer, which is
                // no longer valid once the enemy is destroyed. Finding nothing is the sign that it
                // is down.
                GameObject* alive = Object(c.enemy);
                if (!alive) return true;
                // Names the target explicitly, where Play leaves the choice to the pilot.
                pilot.DriveAt(alive->transform());
                return false;
            },
            c.seconds);
        pilot.Release();
        EXPECT_TRUE(down) << "health " << fps->hitPoints << ", trigger held " << pilot.trigger;
        // Rules out an enemy that vanished without the player firing.
        EXPECT_GT(pilot.trigger, 0);
    }
}

}  // namespace
