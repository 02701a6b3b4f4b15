/*
 * Follows the player's hit points through hits, healing, hunger, thirst, crushing and revival, and
 * checks that the HUD text, popup, sounds and shield agree with them. HealthTest lays a floor in
 * SetUp, and Ready then builds the rig, fits it with named clips and clears the sound log, so
 * Sounds reports what a test caused. Tests usually write hitPoints directly and then call the
 * player or let time run. HealthGuiTest adds a screen of fixed size and the immediate-mode GUI,
 * whose labels and buttons are looked up after a frame has drawn them. Armour is a static count,
 * so it outlives a single case and has to be set or cleared explicitly.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/imgui/GUISystem.h"
#include "engine/imgui/GUITexture.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "game/core/Data.h"
#include "game/player/BloodController.h"
#include "game/player/ElevatorCrushCollider.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InstantDeathCollider.h"
#include "game/player/PainFade.h"
#include "game/weapons/PowerUp.h"
#include "player/PlayerRig.h"

namespace {

using engine::Color;

/// A player standing in a level after the start-of-level reset, with sounds to listen for.
class HealthTest : public testing_support::PlayerFixture {
protected:
    // Only the floor is made here, so that a test can build the player itself and watch the very
    // first frames.
    void SetUp() override { Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
    // Order matters: the clips are fields of the player, so it must exist first, and the sound log
    // is cleared after Settle so that start-of-level sounds don't count.
    void Ready() {
        BuildPlayer({0, 0, 0});
        Clip(rig.fps->painBig, "painBig");
        Clip(rig.fps->painLittle, "painLittle");
        Clip(rig.fps->die, "die");
        Clip(rig.fps->dieDrown, "dieDrown");
        Settle();
        engine::AudioSystem::Current().ClearOneShots();
    }
    // The name given here is the one Sounds returns later, which lets tests compare plain strings.
    void Clip(engine::Ref<engine::AudioClip>& field, const std::string& name) {
        field = engine::AudioClip::CreateSeconds(name, 0.1f);
    }
    // Clip names in the order they were logged, with repeats kept.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (auto& s : engine::AudioSystem::Current().OneShots()) out.push_back(s.clip);
        return out;
    }
    std::string Text() const { return rig.hud->healthText->text; }
    game::FPSPlayer& Player() { return *rig.fps; }
};

TEST_F(HealthTest, ALevelStartsAtOneHundredAndTheResetAddsOneHundred) {
    // Ready would settle past the moment this test is about, so the player is built directly.
    BuildPlayer({0, 0, 0});
    Step();
    EXPECT_EQ(Text(), "HP: 100");
    EXPECT_FLOAT_EQ(rig.hud->health, 100.0f);
    // The reset falls within this time and adds its 100 to the 100 already there. healthMax stays
    // at 100, so the reading of 200 is above the maximum.
    RunFor(0.3f);
    EXPECT_EQ(Text(), "HP: 200");
    EXPECT_FLOAT_EQ(rig.hud->health, 200.0f);
    EXPECT_FLOAT_EQ(rig.hud->healthMax, 100.0f);
    EXPECT_EQ(rig.ads->interstitials, 1);
}

TEST_F(HealthTest, TheHealthTextRoundsHalfToEvenAndWarnsInColour) {
    Ready();
    struct Case {
        // The text is rounded but the colour follows the exact value: 40 and 40.4 both read "HP:
        // 40", yet the first is yellow and the second white. Halves go to the even neighbour, so
        // 2.5 shows 2 and 3.5 shows 4.
        float health;
        const char* text;
        Color color;
    } cases[] = {{2.5f, "HP: 2", Color::red()},      {3.5f, "HP: 4", Color::red()},
                 {-3.0f, "HP: -3", Color::red()},    {25.0f, "HP: 25", Color::red()},
                 {40.0f, "HP: 40", Color::yellow()}, {40.4f, "HP: 40", Color::white()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        // Starting from 0, the amount healed is the resulting health, which also lets the -3 case
        // produce a negative value.
        Player().hitPoints = 0.0f;
        Player().HealPlayer(c.health);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(rig.hud->healthText->color, c.color);
    }
    Player().hitPoints = 190.0f;
    Player().HealPlayer(50.0f);  // healing has no ceiling
    EXPECT_FLOAT_EQ(Player().hitPoints, 240.0f);
}

TEST_F(HealthTest, ArmourTakesAThirdOffEveryHit) {
    Ready();
    game::PowerUp::armor = 1;
    Player().hitPoints = 100.0f;
    Player().ApplyDamage(30);
    // Armour multiplies the hit by 0.67: 30 * 0.67 = 20.1 leaves 79.9, which the text rounds to
    // 80.
    EXPECT_NEAR(Player().hitPoints, 79.9f, 1e-4f);
    EXPECT_EQ(Text(), "HP: 80");
}

TEST_F(HealthTest, AHitLeavingLessThanOneOpensTheSaveMePopup) {
    Ready();
    struct Case {
        const char* what;
        float health;
        int damage;
        int armor;
        bool popup;
        // The exact health afterwards, not clamped at 0: a hit of 50 on 20 leaves -30. The popup
        // goes by what is left after armour: 20 - 29 * 0.67 = 0.57 is below 1 and opens it, while
        // 20 - 25 * 0.67 = 3.25 doesn't.
        float after;
    } cases[] = {{"20 and 20", 20, 20, 0, true, 0},
                 {"exactly 1 left", 20, 19, 0, false, 1},
                 {"overkill goes below 0", 20, 50, 0, true, -30},
                 {"armour makes it survivable", 20, 25, 1, false, 20 - 25 * 0.67f},
                 {"armour leaves less than 1", 20, 29, 1, true, 20 - 29 * 0.67f},
                 {"armour not enough", 20, 40, 1, true, 20 - 40 * 0.67f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both objects start in the state opposite to the one a popup gives them, so nothing
        // carries over from the case before.
        rig.hud->saveMe->SetActive(false);
        rig.hud->removeAds->SetActive(true);
        game::PowerUp::armor = c.armor;
        Player().hitPoints = c.health;
        Player().ApplyDamage(c.damage);
        EXPECT_EQ(rig.hud->saveMe->activeSelf(), c.popup);
        // The two are exclusive: the remove-ads object is hidden exactly when the popup is open.
        EXPECT_EQ(rig.hud->removeAds->activeSelf(), !c.popup);
        EXPECT_NEAR(Player().hitPoints, c.after, 1e-4f);
    }
    game::PowerUp::armor = 0;
    Player().hitPoints = 20.0f;
    Player().ApplyDamage(20);
    EXPECT_EQ(Text(), "HP: 0");
    EXPECT_EQ(rig.hud->healthText->color, Color::red());
}

TEST_F(HealthTest, TheReviveAlwaysGivesALivingPlayer) {
    Ready();
    struct Case {
        float left;
        // Negative health counts as 0 before 100 is added, so -30 and -250 both end at 100, while
        // a remaining 0.5 is kept and gives 100.5.
        float after;
    } cases[] = {{-30, 100}, {-250, 100}, {0, 100}, {0.5f, 100.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // Revive starts a new 3 s shield, which writes its first text at once; old texts would
        // hide that.
        rig.hud->shieldTexts.clear();
        Player().hitPoints = c.left;
        Player().Revive(3);
        EXPECT_FLOAT_EQ(Player().hitPoints, c.after);
        // The cast drops the fraction, and for 100.5 rounding half to even gives the same 100.
        EXPECT_EQ(Text(), "HP: " + std::to_string(static_cast<int>(c.after)));
        EXPECT_TRUE(Player().invencibilityActive);
        EXPECT_EQ(rig.hud->shieldTexts, std::vector<std::string>{"3"});
    }
    // A player who fell out of the level is put back at the start.
    rig.body->SetPosition({0, -40, 0});
    Player().hitPoints = -5;
    // The second argument asks for the move back to the spawn point; the calls in the loop leave
    // it out.
    Player().Revive(3, true);
    EXPECT_NEAR(rig.player->transform()->position().y, game::Data::PlayerSpawnPoint().y, 1e-4f);
}

TEST_F(HealthTest, APlayerAlreadyDownOnlyReopensThePopup) {
    Ready();
    // Anything below 1 already counts as down, so a further hit neither lowers the health nor
    // plays a pain sound.
    Player().hitPoints = 0.5f;
    Player().ApplyDamage(5);
    EXPECT_TRUE(rig.hud->saveMe->activeSelf());
    EXPECT_FLOAT_EQ(Player().hitPoints, 0.5f);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(HealthTest, InvulnerabilityCountsDownOnTheShieldAndIgnoresDamage) {
    Ready();
    Player().hitPoints = 100.0f;
    Player().setInvencibilityTimer(3);
    Player().ApplyDamage(50);
    EXPECT_FLOAT_EQ(Player().hitPoints, 100.0f);
    // At 2.9 s the shield still holds; the 0.2 s further down carry the time to 3.1 s and past its
    // end.
    RunFor(2.9f);
    Player().ApplyDamage(50);
    EXPECT_FLOAT_EQ(Player().hitPoints, 100.0f);
    RunFor(0.2f);
    EXPECT_EQ(rig.hud->shieldTexts, (std::vector<std::string>{"3", "2", "1", "0"}));
    // The panel is switched on once and off once, not again with each second.
    EXPECT_EQ(rig.hud->panelCalls, (std::vector<bool>{true, false}));
    Player().ApplyDamage(50);
    EXPECT_FLOAT_EQ(Player().hitPoints, 50.0f);
}

TEST_F(HealthTest, PainSoundsByHitAndNotTooOften) {
    Ready();
    Player().hitPoints = 150.0f;
    // A hit of 31 plays the big sound, while the hit of 30 further down plays the little one.
    Player().ApplyDamage(31);
    RunFor(1.0f);
    Player().hitPoints = 80.0f;  // 50 left after the hit
    Player().ApplyDamage(30);
    // Too short a pause since the last pain sound, so the third hit hurts without being heard.
    RunFor(0.3f);
    Player().ApplyDamage(1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"painBig", "painLittle"}));
}

TEST_F(HealthTest, DieSilencesTheWalkerAndEndsBulletTime) {
    Ready();
    rig.fps->bulletTimeActive = true;
    rig.walker->inputY = 1.0f;
    // Drowning decides which death sound plays: dieDrown instead of die.
    rig.walker->drowning = true;
    // Death is triggered by message name, the way another object would do it.
    rig.player->SendMessage("Die");
    EXPECT_FALSE(rig.fps->bulletTimeActive);
    EXPECT_FLOAT_EQ(rig.walker->inputY, 0.0f);
    EXPECT_TRUE(rig.walker->cancelSprint);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"dieDrown"});
}

TEST_F(HealthTest, AHitShowsTheBloodWhichFadesAway) {
    Ready();
    auto* blood = Make("Blood")->AddComponent<engine::Image>();
    blood->gameObject()->AddComponent<game::BloodController>()->FadeRate = 5.0f;
    // Starts hidden, so that it being active afterwards is the work of the hit.
    blood->gameObject()->SetActive(false);
    rig.fps->painFadeObj = blood;
    Player().ApplyDamage(5);
    EXPECT_TRUE(blood->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(blood->color.a, 1.0f);
    RunFor(2.0f);
    EXPECT_FALSE(blood->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(blood->color.a, 1.0f);  // ready for the next hit
}

TEST_F(HealthTest, RegenerationWaitsAfterDamageAndOvershootsByOneStep) {
    Ready();
    rig.fps->regenerateHealth = true;
    Player().hitPoints = 95.0f;
    Player().ApplyDamage(5);
    // 95 - 5 = 90 has to hold for almost 7 s after the hit. Then 10 points at 25 per second take
    // about 0.4 s, which fits into the next second.
    RunFor(6.9f);
    EXPECT_FLOAT_EQ(Player().hitPoints, 90.0f);
    RunFor(1.0f);
    EXPECT_GE(Player().hitPoints, 100.0f);
    // The ceiling is checked before a step is added, so the last step may go over it by up to 25 *
    // 0.02 = 0.5. The small extra allows for float rounding.
    EXPECT_LT(Player().hitPoints, 100.0f + 25.0f * 0.02f + 1e-4f);
}

TEST_F(HealthTest, ThirstDrainsAtTheCeilingUntilThePlayerDies) {
    Ready();
    rig.fps->usePlayerThirst = true;
    rig.fps->thirstPoints = 100.0f;
    Player().hitPoints = 9.0f;
    // At the thirst ceiling 5 points go about every 3 s: 9 becomes 4 here and -1 after the next
    // 3.1 s, and that is when the death sound plays.
    RunFor(3.1f);
    EXPECT_FLOAT_EQ(Player().hitPoints, 4.0f);
    EXPECT_TRUE(Sounds().empty());
    RunFor(3.1f);
    EXPECT_FLOAT_EQ(Player().hitPoints, -1.0f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"die"});
}

TEST_F(HealthTest, TheCrushVolumeKillsOnce) {
    Ready();
    engine::GameObject* volume = Box("Crusher", rig.player->transform()->position(), {2, 3, 2});
    volume->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* crush = volume->AddComponent<game::ElevatorCrushCollider>();
    // Switched off and on again so that the trigger meets the player after the health has been
    // set.
    volume->SetActive(false);
    Player().hitPoints = 150.0f;
    volume->SetActive(true);
    Step(2);
    EXPECT_TRUE(crush->fxPlayed);
    // 201 damage on 150 leaves -51.
    EXPECT_FLOAT_EQ(Player().hitPoints, 150.0f - 201.0f);
    EXPECT_TRUE(rig.hud->saveMe->activeSelf());
    Player().hitPoints = 100.0f;
    // Entering the volume a second time must not hurt a player who has since recovered.
    volume->SetActive(false);
    volume->SetActive(true);
    Step(2);
    EXPECT_FLOAT_EQ(Player().hitPoints, 100.0f);
}

TEST_F(HealthTest, NeitherArmourNorTheShieldSparesThePlayerFromAnInstantDeath) {
    Ready();
    struct Case {
        const char* what;
        bool crush;
        // 450 is there to show that health far above the usual amount doesn't carry the player
        // through either.
        float health;
        int armor;
        bool shield;
    } cases[] = {{"pit", false, 150, 0, false},          {"pit, armour", false, 200, 1, false},
                 {"pit, shield", false, 150, 0, true},    {"pit, more than the maximum", false, 450, 1, false},
                 {"crush, armour", true, 200, 1, false}, {"crush, armour and shield", true, 150, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig.hud->saveMe->SetActive(false);
        game::PowerUp::armor = c.armor;
        Player().hitPoints = c.health;
        if (c.shield) Player().setInvencibilityTimer(3);
        engine::GameObject* volume = Box("Volume", rig.player->transform()->position(), {2, 3, 2});
        volume->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        // Inactive while its script is added, so the volume is complete before it first touches
        // the player.
        volume->SetActive(false);
        if (c.crush)
            volume->AddComponent<game::ElevatorCrushCollider>();
        else
            volume->AddComponent<game::InstantDeathCollider>();
        volume->SetActive(true);
        Step(2);
        EXPECT_TRUE(rig.hud->saveMe->activeSelf());
        EXPECT_LT(Player().hitPoints, 1.0f);
        // The instant death also takes the shield away, so the next case doesn't start with one.
        EXPECT_FALSE(Player().invencibilityActive);
        engine::Object::Destroy(volume);
        // One frame for the destroyed volume to go, or it could still act on the next case.
        Step();
    }
    game::PowerUp::armor = 0;
}

/// The health side's immediate-mode parts, on an 800 x 600 screen.
class HealthGuiTest : public HealthTest {
protected:
    // The resolution is set before the GUI goes in, since the rectangles checked below hold for
    // 800 x 600.
    HealthGuiTest() {
        engine::Screen::SetResolution(800, 600);
        engine::InstallGUI(*engine);
    }
    // The resolution is global and would otherwise leak into the tests that follow.
    ~HealthGuiTest() override { engine::Screen::Reset(); }
    const engine::GUISystem& Gui() { return engine::GUISystem::Current(); }
    // Clicks the centre of a button and runs the frame that handles it. A fatal assertion returns
    // from Click alone, so after a null button the test itself carries on.
    void Click(const engine::GUIDrawItem* button) {
        ASSERT_NE(button, nullptr);
        engine::GUISystem::InjectClick(button->rect.center());
        Step();
    }
};

TEST_F(HealthGuiTest, StarvingToDeathAsksUntilThePlayerSaysNo) {
    Ready();
    rig.fps->usePlayerHunger = true;
    rig.fps->hungerPoints = 100.0f;
    Player().hitPoints = 4.0f;
    // Restarts the hunger timer now, so the first loss is a full interval away: still alive at 2.9
    // s, and at 3.1 s 4 - 5 = -1.
    rig.fps->lastStarveTime = engine::Time::time();
    RunFor(2.9f);
    EXPECT_EQ(Gui().FindLabel("You just died"), nullptr) << "still alive";
    RunFor(0.2f);
    ASSERT_FLOAT_EQ(Player().hitPoints, -1.0f);
    const engine::GUIDrawItem* died = Gui().FindLabel("You just died");
    ASSERT_NE(died, nullptr);
    EXPECT_EQ(died->rect, engine::Rect(200, 120, 400, 66));
    EXPECT_NE(Gui().FindLabel("Want to earn Health by watching an awesome Video Game Trailer?"), nullptr);
    ASSERT_NE(Gui().FindButton("Yes"), nullptr);
    EXPECT_EQ(Gui().FindButton("Yes")->rect, engine::Rect(160, 390, 80, 66));
    EXPECT_EQ(Gui().FindButton("No")->rect, engine::Rect(440, 390, 80, 66));

    Click(Gui().FindButton("Yes"));  // does nothing
    RunFor(0.5f);
    EXPECT_NE(Gui().FindLabel("You just died"), nullptr) << "the dialog waits for an answer";
    // The death sound waits for the answer; merely running out of health by hunger doesn't play
    // it.
    EXPECT_TRUE(Sounds().empty());
    Click(Gui().FindButton("No"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"die"});
    // One more frame redraws the GUI, this time without the dialog.
    Step();
    EXPECT_EQ(Gui().FindLabel("You just died"), nullptr);
}

TEST_F(HealthGuiTest, PainFadeFadesAColouredScreenOutAndRemovesIt) {
    Ready();
    auto* fader = Make("Fader")->AddComponent<game::PainFade>();
    engine::Ref<engine::Texture2D> texture = engine::Texture2D::Create(1, 1);
    struct Case {
        float alpha;
        // Opacity at the start of the fade; an alpha above 1 is capped, so 1.5 starts at 1.
        float start;
    } cases[] = {{0.8f, 0.8f}, {1.5f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        fader->FadeIn(engine::Color(1, 0, 0, c.alpha), texture, 1.0f);
        // Held as a Ref so that the destruction of the object can still be checked at the end.
        engine::Ref<engine::GameObject> fade = fader->painFadeObj;
        ASSERT_TRUE(fade);
        EXPECT_EQ(fade->layer, 14);
        // FadeIn paints the colour into the texture it is given, so the caller's own pixel turns
        // red.
        engine::Color painted = texture->GetPixel(0, 0);
        EXPECT_NEAR(painted.r, 1.0f, 0.01f);
        EXPECT_NEAR(painted.g, 0.0f, 0.01f);
        auto* screen = fade->GetComponent<engine::GUITexture>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetScreenRect(), engine::Rect(0, 0, 800, 600)) << "the whole screen";
        EXPECT_FLOAT_EQ(screen->color.a, c.start);
        RunFor(0.5f);
        // Half of the 1 s fade is over, so half the starting opacity is left; the margin covers a
        // step or so of timing.
        EXPECT_NEAR(screen->color.a, c.start * 0.5f, 0.03f);
        RunFor(0.6f);
        EXPECT_FALSE(fade) << "gone once faded";
    }
}

}  // namespace
