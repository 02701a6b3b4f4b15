// The first mission level's HUD as a desktop player meets it: the screen readouts show the health
// and, after a burst from the rifle, the rounds left; F1 brings up the list of controls and puts it
// away; collected cubes count up on the cube panel; every on-screen control shows its own picture
// (over a look pad left to the mouse on the desktop);
// and a popup message can be read and dismissed where it is drawn.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FirstLevelFixture.h"
#include "LevelPilot.h"
#include "MissionFixture.h"
#include "PlayerRifle.h"
#include "engine/core/Format.h"
#include "engine/imgui/GUISystem.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game/flow/UIManager.h"
#include "game/player/FPSPlayer.h"
#include "game/player/HelpText.h"
#include "game/player/Joystick.h"
#include "game/player/UIInputManager.h"
#include "game/screens/Toast.h"
#include "game/weapons/BlockCurrency.h"
#include "game/weapons/CubePickup.h"
#include "game/weapons/CubePickupManager.h"
#include "game/weapons/CubePickupUI.h"
#include "platform/touch/TouchZone.h"
#include "support/WidgetClicks.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;

class HudScenario : public testing_support::FirstLevelFixture {
protected:
    bool Shown(const std::string& text) { return engine::GUISystem::Current().FindLabel(text) != nullptr; }
    void PressF1() {
        Input::InjectKey(KeyCode::F1, true);
        Step();
        Input::InjectKey(KeyCode::F1, false);
        Step();
    }
    template <typename P>
    bool RunUntil(P done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

TEST_F(HudScenario, TheReadoutsShowTheHealthAndTheRoundsLeftAfterABurst) {
    EXPECT_TRUE(Shown("Health : " + engine::Fmt::Arg(player->hitPoints)));
    game::Weapon* rifle = testing_support::DrawRifleLikeTheM4([&] { RunFor(1.0f); });
    ASSERT_NE(rifle, nullptr);
    const int before = rifle->bulletsLeft;
    Input::InjectMouseButton(0, true);
    RunFor(0.5f);
    Input::InjectMouseButton(0, false);
    Step(2);
    ASSERT_LT(rifle->bulletsLeft, before) << "the burst fired";
    const std::string rounds = std::to_string(rifle->bulletsLeft) + " / " + std::to_string(rifle->ammo);
    EXPECT_TRUE(Shown("Ammo : " + rounds)) << "the readout follows the rifle";
    const auto* line = engine::GUISystem::Current().FindLabel("Ammo : " + rounds);
    ASSERT_NE(line, nullptr);
    EXPECT_LT(line->rect.xMax(), static_cast<float>(engine::Screen::width())) << "on screen";
    EXPECT_GT(line->rect.yMax(), engine::Screen::height() * 0.5f) << "in the lower half, above the buttons";
}

TEST_F(HudScenario, F1ShowsAndHidesTheListOfControls) {
    EXPECT_TRUE(Shown(game::HelpText::kHint)) << "the help line greets a desktop player";
    PressF1();
    EXPECT_FALSE(Shown(game::HelpText::kHint));
    EXPECT_TRUE(Shown(game::HelpText::kControls)) << "the first press asks for the list";
    PressF1();
    EXPECT_FALSE(Shown(game::HelpText::kControls));
    PressF1();
    EXPECT_TRUE(Shown(game::HelpText::kControls));
    const auto* list = engine::GUISystem::Current().FindLabel(game::HelpText::kControls);
    EXPECT_EQ(list->style.alignment, engine::TextAnchor::LowerLeft)
        << "the long list grows up from its corner";
}

TEST_F(HudScenario, TheHintFadesOnceThePlayerHasWalkedAndTheKeyThenBringsTheList) {
    Input::InjectKey(KeyCode::W, true);
    RunFor(0.5f);
    Input::InjectKey(KeyCode::W, false);
    auto* help = engine::FindObjectOfType<game::HelpText>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(RunUntil([&] { return help->fadeState; }, 8.0f)) << "the hint fades after its time";
    Step();
    EXPECT_FALSE(Shown(game::HelpText::kHint));
    EXPECT_FALSE(Shown(game::HelpText::kControls)) << "the list waits for the key";
    PressF1();
    EXPECT_TRUE(Shown(game::HelpText::kControls));
}

TEST_F(HudScenario, CollectedCubesCountUpOnTheCubePanel) {
    auto* ui = engine::FindObjectOfType<game::UIManager>();
    ASSERT_NE(ui, nullptr);
    game::CubePickupUI* counter = ui->m_CubeUIManager.Alive();
    ASSERT_NE(counter, nullptr) << "the root keeps the HUD's counter";
    EXPECT_EQ(counter->gameObject()->name, "CubePanel");
    engine::Text* label = counter->label.Alive();
    ASSERT_NE(label, nullptr);
    const int start = game::BlockCurrency::Balance();
    // The burst a soldier leaves when it falls in front of the player; the player walks into the
    // cubes, which home in once near.
    auto* cubes = engine::FindObjectOfType<game::CubePickupManager>();
    ASSERT_NE(cubes, nullptr);
    cubes->SpawnBlocks(
        player->transform()->position() + player->transform()->forward() * 3.0f + engine::Vector3::up(),
        nullptr);
    testing_support::LevelPilot pilot;
    ASSERT_TRUE(pilot.Ready());
    auto nearest = [&]() -> engine::Transform* {
        engine::Transform* best = nullptr;
        float d = 1e9f;
        for (auto* cube : engine::FindObjectsOfType<game::CubePickup>()) {
            float to =
                engine::Vector3::Distance(cube->transform()->position(), player->transform()->position());
            if (to < d) d = to, best = cube->transform();
        }
        return best;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            if (game::BlockCurrency::Balance() > start) return true;
            pilot.DriveAt(nearest());
            return false;
        },
        10.0f));
    pilot.DriveAt(nullptr);
    ASSERT_TRUE(
        RunUntil([&] { return label->text == "x " + std::to_string(game::BlockCurrency::Balance()); }, 10.0f))
        << label->text;
    EXPECT_TRUE(counter->gameObject()->activeInHierarchy());
}

TEST_F(HudScenario, EveryOnScreenControlShowsItsOwnPicture) {
    // Drawn where touches are the controls; the desktop's keyboard source hides them (see the
    // desktop HUD scenario), so they are looked up hidden.
    auto* ui = engine::FindObjectOfType<game::UIManager>();
    ASSERT_NE(ui, nullptr);
    GameObject* buttons = ui->m_GamePlayButtons.Alive();
    ASSERT_NE(buttons, nullptr);
    std::set<const engine::Object*> pictures;
    int controls = 0;
    for (engine::Transform* child : buttons->transform()->Children()) {
        SCOPED_TRACE(child->gameObject()->name);
        auto* image = child->gameObject()->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->sprite.Alive()) << "not a bare block";
        pictures.insert(image->sprite.Alive());
        ++controls;
    }
    EXPECT_EQ(controls, 10) << "every button the input manager reads";
    EXPECT_EQ(static_cast<int>(pictures.size()), controls) << "no two controls look alike";
    // The look pad under them is the touch package's area, switched off for a desktop player.
    GameObject* pad = GameObject::Find("TouchControls");
    ASSERT_NE(pad, nullptr);
    auto* zone = pad->GetComponent<platform::TouchZone>();
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(zone->enabled()) << "no touch preference: the mouse looks";
    EXPECT_TRUE(pad->GetComponent<engine::Image>()->enabled());
    auto* stick = engine::FindObjectOfType<game::Joystick>(true);
    ASSERT_NE(stick, nullptr);
    for (engine::Transform* part : {stick->bottom.Alive(), stick->top.Alive()}) {
        ASSERT_NE(part, nullptr);
        SCOPED_TRACE(part->gameObject()->name);
        EXPECT_TRUE(part->gameObject()->GetComponent<engine::Image>()->sprite.Alive());
    }
}

TEST_F(HudScenario, APopupMessageIsReadAndDismissedWhereItIsDrawn) {
    for (int width : {1920, 2400}) {
        SCOPED_TRACE(width);
        engine::Screen::SetResolution(width, 1080);
        Step();
        game::Toast* toast = game::Toast::Instance.Alive();
        ASSERT_NE(toast, nullptr) << "the live root's toast, not a removed copy's";
        toast->ShowAndroidToastMessage("Withdraw Failed", 1);
        Step();
        GameObject* popup = GameObject::Find("ToastPopup");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetComponentInChildren<engine::Text>()->text, "Withdraw Failed");
        GameObject* close = popup->transform()->Find("Close")->gameObject();
        ASSERT_TRUE(testing_support::ClickWidget(*engine, close));
        Step();
        EXPECT_FALSE(popup->activeSelf());
    }
    // The short toast goes by itself.
    game::Toast::Instance->ShowAndroidToastMessage("Saved", 0);
    GameObject* shortToast = GameObject::Find("Toast");
    ASSERT_NE(shortToast, nullptr);
    EXPECT_TRUE(shortToast->activeSelf());
    RunFor(2.5f);
    EXPECT_FALSE(shortToast->activeSelf());
}

// The road from the first scene: the level's own copy of the interface root removes itself, and the
// toasts the online code raises still reach the root that lives on.
class HudFromBootScenario : public testing_support::MissionFixture {};

TEST_F(HudFromBootScenario, ALevelsOwnRootCopyLeavesTheToastsToTheRootThatLives) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
    for (int i = 0; i < 300 && engine::SceneManager::GetActiveScene().name() != "Menu"; ++i) Step();
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
    game::Toast* first = game::Toast::Instance.Alive();
    ASSERT_NE(first, nullptr);
    engine::SceneManager::LoadScene("Level1");
    Step(3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Level1");
    EXPECT_EQ(game::Toast::Instance.Alive(), first);
    first->ShowAndroidToastMessage("Withdraw Success", 1);
    GameObject* popup = GameObject::Find("ToastPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetComponentInChildren<engine::Text>()->text, "Withdraw Success");
}

}  // namespace
