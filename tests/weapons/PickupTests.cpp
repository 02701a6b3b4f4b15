// Ammunition, health, weapon, grenade-box and gold pickups and the heal zone, on the real player
// and weapon holder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "game/weapons/AmmoGranadeController.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/BlockyGranadeLauncher.h"
#include "game/weapons/HealZone.h"
#include "game/weapons/HealthPickup.h"
#include "game/weapons/WeaponPickupC17.h"
#include "game/weapons/_GoldPickup.h"
#include "weapons/WeaponRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::WeaponID;

class PickupTest : public testing_support::WeaponFixture {
protected:
    void SetUp() override {
        // Banked ammunition and gold are kept in the preferences, so values left by an earlier
        // test would shift the counts.
        engine::Prefs::DeleteAll();
        Unarmed();
        Rifle(WeaponID::M4);
        Template("Machete", WeaponID::Machete, [](game::Weapon& w) {
            w.startedWeapon = true;
            w.meleeSwingDelay = 0.3f;
        });
        // Not a started weapon: the holder can create the shotgun from this template, but the
        // player does not carry it at first.
        Template("Shotgun", WeaponID::Shotgun);
        Arm();
        PastStart();
    }
    // The default place is 6 m ahead, out of the player's reach, so such a pickup is taken by
    // calling PickUpItem().
    template <typename T>
    T* Place(const std::string& name, const Vector3& at = {0, 0.5f, 6}) {
        GameObject* g = Make(name);
        g->transform()->SetPosition(at);
        return g->AddComponent<T>();
    }
    /// A trigger box at the player's chest that holds `T`.
    template <typename T>
    T* OnPlayer(const std::string& name) {
        T* c = Place<T>(name, rig.player->transform()->position());
        // The word template is needed because the type of c depends on T; without it the angle
        // bracket would be read as less-than.
        auto* box = c->gameObject()->template AddComponent<engine::BoxCollider>();
        box->SetSize({1.5f, 2.5f, 1.5f});
        box->SetIsTrigger(true);
        return c;
    }
    /// A solid box beside the player holding `T`; the player is dropped onto it by `DropOn`.
    template <typename T>
    T* Solid(const std::string& name) {
        // Half a metre high and centred at 0.25, so the box rests on y = 0.
        T* c = Place<T>(name, {0, 0.25f, 3});
        c->gameObject()->template AddComponent<engine::BoxCollider>()->SetSize({1, 0.5f, 1});
        return c;
    }
    void DropOn(engine::Component* c) {
        // Speed left from an earlier move would change the fall, so it is cleared before the body
        // is placed above the box.
        rig.body->SetVelocity(Vector3::zero());
        rig.body->SetPosition(c->transform()->position() + Vector3(0, 1.6f, 0));
        RunFor(0.6f);
    }
    // Null for a weapon the holder has no object for. A dropped weapon is still returned, with
    // unlocked set to false.
    game::Weapon* Carried(WeaponID id) const { return (*rig.weapons)[id]; }
    bool Alive(engine::Component* c) const { return engine::Object::IsAlive(c); }
    // Counts error entries that contain the text anywhere, so a check does not depend on the full
    // wording.
    int Errors(const std::string& about) const {
        int n = 0;
        for (const auto& e : log->Entries())
            n += e.level == engine::LogLevel::Error && e.text.find(about) != std::string::npos;
        return n;
    }
};

TEST_F(PickupTest, AmmunitionFillsUpToTheMaximumOrBanksForWeaponsNotCarried) {
    struct Case {
        const char* name;
        WeaponID id;
        int ammo;
        bool dropped;
        int expectAmmo;
        int expectBank;
        bool removed;
    } cases[] = {
        {"tops up to the maximum", WeaponID::M4, 990, false, 999, 0, true},
        {"full weapon: the pickup stays", WeaponID::M4, 999, false, 999, 0, false},
        {"a dropped weapon still counts as carried", WeaponID::M4, 100, true, 130, 0, true},
        {"not carried: banked under the weapon's name", WeaponID::Shotgun, 0, false, 0, 35, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset in every round; the shotgun row then expects 5 + 30 = 35 in the bank.
        engine::Prefs::SetInt("Shotgun", 5);
        if (game::Weapon* w = Carried(c.id)) {
            w->ammo = c.ammo;
            // Dropping clears the flag but keeps the weapon object, which is why ammunition still
            // goes to the weapon: 100 + 30 = 130.
            w->unlocked = !c.dropped;
        }
        auto* pickup = Place<game::AmmoPickupC17>("Ammo");
        pickup->weaponID = c.id;
        // For the first row 990 + 30 = 1020 is cut to 999, and the pickup is used up although part
        // of it is lost.
        pickup->ammoToAdd = 30;
        Step();
        pickup->PickUpItem();
        Step();
        if (game::Weapon* w = Carried(c.id)) {
            EXPECT_EQ(w->ammo, c.expectAmmo);
        }
        if (c.id == WeaponID::Shotgun) {
            EXPECT_EQ(engine::Prefs::GetInt("Shotgun"), c.expectBank);
        }
        EXPECT_EQ(!Alive(pickup), c.removed);
        if (Alive(pickup)) engine::Object::DestroyImmediate(pickup->gameObject());
        // The M4 is shared by several rows, so a row that drops it has to give it back.
        if (game::Weapon* w = Carried(c.id)) w->unlocked = true;
    }
}

TEST_F(PickupTest, HealthPackHealsPastTheMaximumButNotAtIt) {
    for (float start : {190.0f, 200.0f}) {
        SCOPED_TRACE(start);
        rig.fps->hitPoints = start;
        auto* pack = Place<game::HealthPickup>("Health");
        Step();
        pack->PickUpItem();
        Step();
        // The pack adds 25 without a cap, so 190 becomes 215, but at 200 it is refused and stays
        // in the world.
        EXPECT_FLOAT_EQ(rig.fps->hitPoints, start < 200.0f ? 215.0f : 200.0f);
        EXPECT_EQ(Alive(pack), start >= 200.0f);
        if (Alive(pack)) engine::Object::DestroyImmediate(pack->gameObject());
    }
}

TEST_F(PickupTest, HealZoneHealsUpToItsCeilingAndNeverTakesHealthAway) {
    // The zone stops at entry plus 5 or at the maximum of 200: 198 ends at 200 and not at 203.
    // Entering at 210 still allows 215. In the last row the pack brings 120 to 170, and the one
    // further point comes from the zone.
    struct Case {
        const char* name;
        float entry;
        float packDuringStay;
        float expect;
    } cases[] = {
        {"up to entry plus the limit", 120, 0, 125},
        {"no further than the maximum", 198, 0, 200},
        {"entered above the maximum: not cut down to it", 210, 0, 215},
        {"a health pack inside lifts past the ceiling and is kept", 120, 50, 171},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.fps->hitPoints = c.entry;
        // A value the player cannot have, so a display that was not updated fails the check.
        rig.hud->health = -1.0f;
        auto* zone = OnPlayer<game::HealZone>("Heal Zone");
        zone->limit = 5.0f;
        // The pack must come after the zone has noted the entry; given earlier, it would raise the
        // entry health and with it the ceiling.
        ASSERT_TRUE(RunUntil([&] { return zone->hasEntered; }, 1.0f));
        if (c.packDuringStay > 0.0f) rig.fps->HealPlayer(c.packDuringStay);
        EXPECT_TRUE(RunUntil([&] { return !Alive(zone); }, 5.0f)) << "used up and removed";
        EXPECT_FLOAT_EQ(rig.fps->hitPoints, c.expect);
        EXPECT_FLOAT_EQ(rig.hud->health, c.expect) << "the display follows";
        if (Alive(zone)) engine::Object::DestroyImmediate(zone->gameObject());
        Step();
    }
}

TEST_F(PickupTest, WeaponPickupsGiveTheWeaponAndSwitchByGeneration) {
    struct Case {
        const char* name;
        WeaponID holding;
        WeaponID picked;
        bool dropFirst;
        WeaponID expectInHand;
        // Rows share one inventory, so their order matters. The second row expects no increase
        // because the first has already added the shotgun, and it tests the switch from the empty
        // hand alone.
        int countUp;
    } cases[] = {
        {"newer, holding the machete: added without a switch", WeaponID::Machete, WeaponID::Shotgun, false,
         WeaponID::Machete, 1},
        {"newer, from the empty hand: into the hand", WeaponID::Unarmed, WeaponID::Shotgun, false, WeaponID::Shotgun,
         0},
        {"newer, a weapon dropped earlier comes back", WeaponID::Machete, WeaponID::M4, true, WeaponID::Machete, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Take(c.holding);
        if (c.dropFirst) {
            Carried(c.picked)->unlocked = false;
            // The total is brought up to date after the drop and before it is read below;
            // otherwise the returning weapon would not show as one more.
            rig.weapons->UpdateTotalWeapons();
        }
        int before = rig.weapons->totalWeapons;
        auto* pickup = Place<game::WeaponPickupC17>("Weapon");
        pickup->weaponID = c.picked;
        Step();
        pickup->PickUpItem();
        // Leaves time for a switch to finish before the weapon in hand is checked.
        RunFor(1.0f);
        ASSERT_NE(Carried(c.picked), nullptr);
        EXPECT_TRUE(Carried(c.picked)->unlocked);
        EXPECT_EQ(rig.weapons->totalWeapons, before + c.countUp);
        EXPECT_EQ(rig.weapons->currentWeaponID, c.expectInHand);
        EXPECT_FALSE(Alive(pickup));
    }
}

TEST_F(PickupTest, WeaponWithoutATemplateLeavesThePickupAndTheHandAlone) {
    Take(WeaponID::Unarmed);
    auto* pickup = Place<game::WeaponPickupC17>("Weapon");
    // SetUp registers no template for this weapon, so the holder cannot create it. The pickup has
    // to stay, and one error is logged.
    pickup->weaponID = WeaponID::AK47;
    Step();
    pickup->PickUpItem();
    RunFor(0.5f);
    EXPECT_TRUE(Alive(pickup));
    EXPECT_EQ(rig.weapons->currentWeaponID, WeaponID::Unarmed);
    EXPECT_EQ(Errors("WeaponPickup"), 1);
}

TEST_F(PickupTest, WalkingOverAWeaponTakesTheOlderOneOnlyFromAnEmptyInventory) {
    for (bool newer : {false, true}) {
        SCOPED_TRACE(newer ? "newer" : "older");
        // The two branches have different pointer types, and the cast gives them the common base
        // type.
        game::WeaponPickup* pickup = newer ? static_cast<game::WeaponPickup*>(OnPlayer<game::WeaponPickupC17>("Weapon"))
                                           : OnPlayer<game::WeaponPickup>("Weapon");
        pickup->weaponID = WeaponID::Shotgun;
        // The older pickup is left lying only when something is already carried, so an empty
        // inventory would make this test meaningless.
        ASSERT_GT(rig.weapons->totalWeapons, 0);
        RunFor(0.5f);
        // Nobody has called PickUpItem() yet, so contact alone must have taken the newer kind.
        EXPECT_EQ(!Alive(pickup), newer);
        if (Alive(pickup)) {
            // The use button takes it whatever the player carries.
            pickup->PickUpItem();
            Step();
            EXPECT_FALSE(Alive(pickup));
        }
        EXPECT_NE(Carried(WeaponID::Shotgun), nullptr);
    }
}

TEST_F(PickupTest, GrenadeBoxAndGoldCountOnce) {
    GameObject* launcherObj = Make("Launcher");
    auto* launcher = launcherObj->AddComponent<game::BlockyGranadeLauncher>();
    Step();
    ASSERT_EQ(game::BlockyGranadeLauncher::instance(), launcher);
    int grenades = launcher->granades;
    auto* box = Solid<game::AmmoGranadeController>("Grenade Box");
    // The second landing ends about 0.6 + 0.3 + 0.6 = 1.5 s in, still within the 2 s sound, so the
    // box is there to be touched again.
    box->gameObject()->AddComponent<engine::AudioSource>()->clip = engine::AudioClip::CreateSeconds("box", 2.0f);
    DropOn(box);
    // Moves the player off the box, so that the second drop is a new contact and not a continued
    // one.
    rig.body->SetPosition({0, 1, 0});
    RunFor(0.3f);
    DropOn(box);
    // Two landings give 3 grenades and not 6.
    EXPECT_EQ(launcher->granades, grenades + 3);

    engine::Prefs::SetInt("Currency", 7);
    auto* coin = OnPlayer<game::_GoldPickup>("Gold");
    coin->GoldSound = engine::AudioClip::CreateSeconds("coin", 1.0f);
    coin->gameObject()->AddComponent<engine::AudioSource>()->playOnAwake = false;
    RunFor(0.3f);
    ASSERT_TRUE(coin->taken());
    // Out and back in before the sound ends: no second credit.
    rig.body->SetPosition(rig.player->transform()->position() + Vector3(0, 0, 5));
    RunFor(0.2f);
    rig.body->SetPosition(coin->transform()->position());
    RunFor(0.2f);
    // One coin raises 7 to 8; a second credit would show as 9.
    EXPECT_EQ(engine::Prefs::GetInt("Currency"), 8);
    // About 1.7 s have now passed since the coin was placed, more than its 1 s sound, so it must
    // be gone.
    RunFor(1.0f);
    EXPECT_FALSE(Alive(coin));
}

TEST_F(PickupTest, GrenadeBoxWithoutALauncherLogsAndIsStillRemoved) {
    // The launcher is reached through a shared instance, so this makes sure that none is left from
    // another test.
    ASSERT_EQ(game::BlockyGranadeLauncher::instance(), nullptr);
    auto* box = Solid<game::AmmoGranadeController>("Grenade Box");
    DropOn(box);
    // This box has no audio source, and it is already gone when the 0.6 s of DropOn end.
    EXPECT_FALSE(Alive(box));
    EXPECT_EQ(Errors("AmmoGranadeController"), 1);
}

}  // namespace
