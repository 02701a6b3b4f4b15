/*
 * Checks the weapon rack of the pause popup, and what leaving the popup does to time and to the
 * weapon in hand. The fixture wires a hidden PauseManager to an inventory and plain labels; a test
 * carries weapons, activates the popup, steps with the left and right buttons, then closes or
 * restarts. Weapons have to be carried before the popup is shown, because showing it is what fills
 * the rack. Results are read back from the labels, the rack indices, the inventory and the global
 * time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/core/Locator.h"
#include "game/flow/UIInformationManager.h"
#include "game/screens/PauseManager.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "support/SceneFixture.h"

namespace {

using engine::GameObject;
using game::PauseManager;
using game::WeaponID;

/// The pause popup over an inventory of named weapons; the rack's widgets are plain labels.
class PauseRackTest : public testing_support::SceneFixture {
protected:
    void SetUp() override { Build("Level4"); }
    /// The popup and the inventory in a fresh scene.
    void Build(const char* scene) {
        Enter(scene);
        Make("Locator")->AddComponent<game::Locator>();
        inventory = Make("FPS Weapons")->AddComponent<game::PlayerWeapons>();
        popup = Make("Pause");
        // Hidden before the component goes on, so the wiring can finish and weapons can be carried
        // before a test's own SetActive(true) opens the popup.
        popup->SetActive(false);
        pause = popup->AddComponent<PauseManager>();
        pause->playerWeapons = inventory;
        pause->m_WeaponName = Label("Name");
        for (game::WeaponSelectionObj* slot : {&pause->LeftWeapon, &pause->MidWeapon, &pause->RightWeapon}) {
            slot->WeaponAmmo = Label("Ammo");
            slot->WeaponImg = Make("Picture")->AddComponent<engine::Image>();
        }
        pause->m_MissionText = Label("Mission");
    }
    // The time scale is global and the restart test ends with it at 0; without this the next test
    // would begin in stopped time.
    ~PauseRackTest() override { engine::Time::SetTimeScale(1.0f); }

    engine::Text* Label(const std::string& name) { return Make(name)->AddComponent<engine::Text>(); }
    /// Adds a carried weapon; the first one added is in hand.
    game::Weapon* Carry(const std::string& name, WeaponID id, bool unlocked = true, bool sprite = true) {
        GameObject* object = Make(name);
        object->SetActive(false);
        auto* w = object->AddComponent<game::Weapon>();
        w->id = id;
        w->unlocked = unlocked;
        w->bulletsLeft = 12;
        w->ammo = 60;
        if (sprite) w->mySprite = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8));
        inventory->weapons.push_back(w);
        // Later weapons leave the hand alone, so a test that wants another one in hand sets
        // activeWeapon itself.
        if (!inventory->activeWeapon) {
            inventory->activeWeapon = w;
            inventory->currentWeaponID = id;
        }
        return w;
    }
    std::string Name() const { return pause->m_WeaponName->text; }
    std::string Ammo(const game::WeaponSelectionObj& slot) const { return slot.WeaponAmmo->text; }

    game::PlayerWeapons* inventory = nullptr;
    GameObject* popup = nullptr;
    PauseManager* pause = nullptr;
};

// Of the four carried weapons two reach the rack, the knife at index 0 and the M4 at 1. On
// opening, the label takes the object's name, Knife; after a step it takes the name of the id,
// Machete. Giving the weapon two different names is what tells the two cases apart.
TEST_F(PauseRackTest, TheRackStepsRoundBothWaysAndNamesTheKnifeOnlyAfterAStep) {
    Carry("Unarmed", WeaponID::Unarmed);
    Carry("Knife", WeaponID::Machete);
    Carry("Locked", WeaponID::AK47, false);
    Carry("M4", WeaponID::M4, true, false);
    inventory->activeWeapon = inventory->weapons[1];
    popup->SetActive(true);
    ASSERT_EQ(pause->weapons.size(), 2u) << "the empty hand and locked weapons stay off the rack";
    EXPECT_EQ(Name(), "Knife") << "named as it is when the popup opens on it";
    EXPECT_EQ(pause->indexLeft, pause->indexRight) << "with two weapons both sides show the other";

    // A step left from index 0 wraps to 1 and the next returns to 0; the steps right visit the
    // same pair, this time wrapping from 1 to 0.
    struct Step {
        bool left;
        int center;
        const char* name;
    } steps[] = {{true, 1, "M4"}, {true, 0, "Machete"}, {false, 1, "M4"}, {false, 0, "Machete"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.left ? pause->LeftWeaponButton() : pause->RightWeaponButton();
        EXPECT_EQ(pause->indexCenter, s.center);
        EXPECT_EQ(Name(), s.name);
    }
    pause->LeftWeaponButton();
    EXPECT_FALSE(pause->MidWeapon.WeaponImg->enabled()) << "a weapon without a picture keeps the image off";
    EXPECT_EQ(Ammo(pause->MidWeapon), "12/60") << "but shows its rounds";
}

// With a single weapon, a step in either direction leaves the centre at 0, and the left side keeps
// index -1 and a blank ammo label.
TEST_F(PauseRackTest, ARackOfOneFillsOnlyTheMiddle) {
    Carry("M4", WeaponID::M4);
    popup->SetActive(true);
    pause->LeftWeaponButton();
    pause->RightWeaponButton();
    EXPECT_EQ(pause->indexCenter, 0);
    EXPECT_EQ(pause->indexLeft, -1);
    EXPECT_EQ(Ammo(pause->LeftWeapon), "");
    EXPECT_EQ(Ammo(pause->MidWeapon), "12/60");
}

// An empty rack has centre -1, and closing then must keep the hand as it was. The two weapons
// added later do not replace the empty hand, so the second opening finds no active weapon on its
// rack of two and falls back to the last entry.
TEST_F(PauseRackTest, AnActiveWeaponOffTheRackShowsTheLastOneAndNothingUsableSwitchesNothing) {
    Carry("Unarmed", WeaponID::Unarmed);
    popup->SetActive(true);
    EXPECT_EQ(pause->indexCenter, -1);
    EXPECT_EQ(Name(), "");
    pause->ClosePauseCanvas();
    EXPECT_EQ(inventory->activeWeapon.Alive(), inventory->weapons[0].Alive());

    Carry("M1911", WeaponID::M1911);
    Carry("MP5", WeaponID::MP5);
    popup->SetActive(true);
    EXPECT_EQ(Name(), "MP5") << "the empty hand in hand: the last rack weapon is shown";
}

TEST_F(PauseRackTest, ResumingRestoresExactlyOneAndTakesTheRacksWeaponRestartLeavesTimeStopped) {
    game::Weapon* first = Carry("M1911", WeaponID::M1911);
    game::Weapon* second = Carry("MP5", WeaponID::MP5);
    engine::Time::SetTimeScale(0.0f);
    popup->SetActive(true);
    // No step was made since opening, so the centre is still the weapon in hand.
    pause->ClosePauseCanvas();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(inventory->activeWeapon.Alive(), first) << "the same weapon: no switch";

    engine::Time::SetTimeScale(0.0f);
    popup->SetActive(true);
    pause->RightWeaponButton();
    pause->ClosePauseCanvas();
    EXPECT_EQ(inventory->activeWeapon.Alive(), second) << "in the first seconds of a level the switch is at once";

    engine::Time::SetTimeScale(0.0f);
    popup->SetActive(true);
    pause->RestartLevel();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the reloaded level's player restores it";
    // The load may come some frames after the request; the loop waits for it but gives up after 20
    // frames instead of hanging.
    for (int i = 0; i < 20 && loads.empty(); ++i) Step();
    EXPECT_EQ(loads, (std::vector<std::string>{"Level4"}));
}

TEST_F(PauseRackTest, OutsideAMissionLevelThereIsNoGoalAndNoCrossPromotionIsNoFault) {
    // SetUp has already built Level4; this repoints the fixture's members to a popup made in the
    // new scene.
    Build("Tutorial");
    // Cleared after building, so the error count covers just the opening and the link.
    log->Clear();
    popup->SetActive(true);
    EXPECT_TRUE(pause->opened);
    EXPECT_EQ(pause->m_MissionText->text, "");
    pause->OpenOtherGameLink();  // nothing to open
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

}  // namespace
