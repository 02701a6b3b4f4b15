/*
 * Checks what the interface root does on waking and on each scene change: stored defaults, bars,
 * the shield panel and the choice of canvases. The fixture builds the root switched off, fills in
 * its fields and only then switches it on, because waking already uses them. Tests then call the
 * root directly or change scene, and read the outcome from the active flags, the slider values and
 * the list of loads. The launch controller's level count also has a part in which canvas is shown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/UIGamePlay.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"
#include "game/screens/UIMenu.h"
#include "support/SceneFixture.h"

namespace {

using engine::GameObject;
using game::UIManager;

/// Counts how often its object is switched on.
class EnableCounter : public engine::MonoBehaviour {
    VANTREL_TYPE(EnableCounter, engine::MonoBehaviour)
    static void Describe(engine::TypeBuilder<EnableCounter>&) {}
    int enables = 0;

private:
    // Runs on a change from off to on, so a second showing counts only if the panel was switched
    // off in between.
    void OnEnable() override { ++enables; }
};

class UIManagerTest : public testing_support::SceneFixture {
protected:
    UIManagerTest() {
        // Registered before any test adds the component to an object.
        engine::TypeRegistry::Instance().Register<EnableCounter>();
        Make("Locator")->AddComponent<game::Locator>();
        Make("Launch")->AddComponent<game::LaunchController>()->_levels = 12;
    }

    /// The root with its canvases, sliders and shield panel, as the first scene holds it.
    void MakeRoot() {
        GameObject* root = Make("UI");
        // Keeps UIManager from waking on AddComponent, when its canvases, sliders and loader are
        // still null.
        root->SetActive(false);
        ui = root->AddComponent<UIManager>();
        gameplayCanvas = Child(root, "GamePlay");
        menuCanvas = Child(root, "Menu");
        powerUp = Child(root, "PowerUp");
        offer = Child(powerUp, "Offer");
        // The offer and its canvas are switched off separately, so opening the offer means
        // switching on both.
        offer->SetActive(false);
        powerUp->SetActive(false);
        hud = gameplayCanvas->AddComponent<game::UIGamePlay>();
        ui->gameplay = hud;
        ui->m_GamePlayCanvas = gameplayCanvas;
        ui->m_MenuCanvas = menuCanvas;
        ui->m_PowerUpCanvas = powerUp;
        ui->m_CameraSlider = Slider(root, "Camera");
        ui->m_MovementSlider = Slider(root, "Movement");
        // A range of 0 to 1, as the health and stamina bars take fractions; the two settings
        // sliders keep the default maximum of 20.
        ui->m_HealthBar = Slider(root, "Health", 1);
        ui->m_StaminaBar = Slider(root, "Stamina", 1);
        shield = Child(root, "Shield");
        shieldCount = Child(shield, "Count")->AddComponent<engine::Text>();
        shieldEnables = shield->AddComponent<EnableCounter>();
        ui->invulnerabilityPanel = shield;
        GameObject* overlay = Child(root, "Loading");
        overlay->SetActive(false);
        ui->loader = overlay->AddComponent<game::UILoading>();
        // Everything is wired by now, and this wakes the root.
        root->SetActive(true);
    }
    GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* g = Make(name);
        g->transform()->SetParent(parent->transform());
        return g;
    }
    engine::Slider* Slider(GameObject* parent, const std::string& name, float max = 20) {
        auto* s = Child(parent, name)->AddComponent<engine::Slider>();
        s->maxValue = max;
        return s;
    }

    UIManager* ui = nullptr;
    game::UIGamePlay* hud = nullptr;
    GameObject *gameplayCanvas = nullptr, *menuCanvas = nullptr, *powerUp = nullptr, *offer = nullptr,
               *shield = nullptr;
    engine::Text* shieldCount = nullptr;
    EnableCounter* shieldEnables = nullptr;
};

TEST_F(UIManagerTest, TheFirstStartWritesTheDefaultsAndLaterStartsWriteNothing) {
    MakeRoot();
    EXPECT_EQ(engine::Prefs::GetInt("FirstTime"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Movement"), 10);
    EXPECT_EQ(engine::Prefs::GetInt("Camera"), 10);
    // The stored setting is a whole number and the sensitivity is derived from it: the default 10
    // reads as 1.0.
    EXPECT_FLOAT_EQ(ui->GetCameraSensitivity(), 1.0f);
    EXPECT_FALSE(shield->activeSelf()) << "the shield panel starts hidden";
    EXPECT_EQ(game::Locator::Get<game::UIGamePlay>(), hud) << "the HUD holder is registered with the root";

    // Differs from the default 10, so a second start that wrote the defaults again would show.
    engine::Prefs::SetInt("Camera", 4);
    // Cleared so that the next root counts as the first one and not as a later copy, which would
    // remove itself.
    UIManager::instance = nullptr;
    engine::Object::Destroy(ui->gameObject());
    Step();
    MakeRoot();
    EXPECT_EQ(engine::Prefs::GetInt("Camera"), 4);
}

TEST_F(UIManagerTest, BarsTakeFractionsAndNeverANaN) {
    MakeRoot();
    // 150 of 100 would be 1.5, and the bar has to stop at 1; 50 of 100 gives 0.5.
    ui->SetHealth(150, 100);
    EXPECT_EQ(ui->m_HealthBar->value(), 1.0f);
    ui->SetHealth(50, 100);
    EXPECT_EQ(ui->m_HealthBar->value(), 0.5f);
    // A maximum of zero leaves no meaningful fraction. The test asks only that the value is a
    // number, not which one.
    ui->SetStamina(30, 0);
    EXPECT_FALSE(std::isnan(ui->m_StaminaBar->value()));
}

TEST_F(UIManagerTest, TheShieldRestartsWhenShownAndClosesThroughItsAnimation) {
    MakeRoot();
    // With an animator on the panel, hiding starts a closing animation and leaves the object on;
    // the object goes off in the event that ends it.
    shield->AddComponent<engine::Animator>();
    ui->SetInvulnerabilityPanelStatus(true);
    ui->UpdateInvulnerabilityShieldText("3");
    ui->SetInvulnerabilityPanelStatus(true);
    // One for each of the two calls that show it, so waking the root must not add one of its own.
    EXPECT_EQ(shieldEnables->enables, 2) << "shown again while showing: the opening restarts";
    EXPECT_EQ(shieldCount->text, "3");
    ui->SetInvulnerabilityPanelStatus(false);
    EXPECT_TRUE(shield->activeSelf()) << "visible until its closing animation ends";
    // Called by hand in place of the animation's last event.
    ui->DisableInvulnerabilityPanelEvent();
    EXPECT_FALSE(shield->activeSelf());
}

TEST_F(UIManagerTest, EachSceneGetsItsCanvases) {
    // Level4 counts as a level with 12 levels but not with 3, as its number is then beyond the
    // count. LevelExt-3 gets the gameplay canvas even with a count of 1, so that limit does not
    // apply to it.
    struct Case {
        const char* scene;
        int levels;
        bool gameplay;
    } cases[] = {
        {"Level4", 12, true}, {"Level4", 3, false}, {"LevelExt-3", 1, true}, {"Menu", 12, false},
        {"Credits", 12, false}, {"Sniper1", 12, true},
    };
    MakeRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " with " + std::to_string(c.levels) + " levels");
        // Set before Enter(), because the canvases are chosen while the scene loads.
        game::Locator::Get<game::LaunchController>()->_levels = c.levels;
        // Both are off before each row, so what is on afterwards comes from this load and not from
        // the row before.
        gameplayCanvas->SetActive(false);
        menuCanvas->SetActive(false);
        Enter(c.scene);
        EXPECT_EQ(gameplayCanvas->activeSelf(), c.gameplay);
        EXPECT_EQ(menuCanvas->activeSelf(), std::string(c.scene) == "Menu");
    }
}

TEST_F(UIManagerTest, OnlyThePlayButtonsChangeFromTheMenuOpensThePowerUpOfferOnTheFirstMap) {
    MakeRoot();
    Enter("Menu");
    // Set by hand to stand for the play button, which a plain load does not do by itself.
    ui->lastScene = "Menu";
    game::SceneManagement::Load("LevelSelect");
    Step();
    EXPECT_TRUE(powerUp->activeSelf());
    EXPECT_TRUE(offer->activeSelf());
    // The mark is used up by the change, so a later visit to the map does not open the offer
    // again.
    EXPECT_EQ(ui->lastScene, "");

    // Each row changes one thing from the case above: the first goes to the same map through the
    // overlay, the second loads directly but to the other map. Neither may open the offer.
    struct Case {
        const char* map;
        bool overlay;
    } cases[] = {{"LevelSelect", true}, {"LevelSelect1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        Enter("Menu");
        // Still on from the direct load above, so it has to be off before the check means
        // anything.
        powerUp->SetActive(false);
        ui->lastScene = "Menu";
        if (c.overlay) {
            UIManager::LoadScene(c.map);
            for (int i = 0; i < 100 && ui->loader->gameObject()->activeSelf(); ++i) Step();
        } else {
            game::SceneManagement::Load(c.map);
            Step();
        }
        EXPECT_EQ(loads, (std::vector<std::string>{c.map}));
        EXPECT_FALSE(powerUp->activeSelf());
    }
}

}  // namespace
