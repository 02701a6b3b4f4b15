// The first mission level's HUD as a desktop player meets it: no on-screen touch control is drawn
// (each one's job has its key or mouse button), the screen readouts follow the window's size, and
// a rifle shot into a soldier's head shows the head-shot marker, which goes by itself, and kills.
#include <gtest/gtest.h>

#include <string>

#include "FirstLevelFixture.h"
#include "PlayerRifle.h"
#include "engine/math/Mathf.h"
#include "engine/anim/Animation.h"
#include "engine/imgui/GUISystem.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/base/Enemy.h"
#include "game/enemies/spawning/assignEnemy.h"
#include "game/flow/UIManager.h"
#include "game/player/FPSPlayer.h"
#include "game/player/HealthText.h"
#include "game/player/HelpText.h"
#include "game/player/InputControl.h"
#include "game/screens/PauseManager.h"
#include "game/weapons/HeadShot.h"
#include "game/weapons/Stats.h"
#include "support/WidgetClicks.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;

class DesktopHud : public testing_support::FirstLevelFixture {
protected:
    void SetUp() override {
        FirstLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        input = player->GetComponent<game::InputControl>();
        ASSERT_NE(input, nullptr);
        ui = engine::FindObjectOfType<game::UIManager>();
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        FirstLevelFixture::TearDown();
        engine::Time::SetTimeScale(1.0f);
    }

    game::InputControl* input = nullptr;
    game::UIManager* ui = nullptr;
};

TEST_F(DesktopHud, NoTouchControlIsDrawnAndEachOnesJobHasItsKey) {
    GameObject* controls = ui->m_OnScreenControls.Alive();
    ASSERT_NE(controls, nullptr);
    EXPECT_FALSE(controls->activeInHierarchy()) << "the keyboard source reads no on-screen control";
    struct Case {
        const char* control;  // under the holder of the on-screen controls
        KeyCode key;
        int mouse;  // a mouse button instead of the key, or -1
        bool game::InputIntents::*intent;
    };
    const Case cases[] = {
        {"GamePlayButtons/Fire", KeyCode::None, 0, &game::InputIntents::fireHold},
        {"GamePlayButtons/Zoom", KeyCode::None, 1, &game::InputIntents::zoomHold},
        {"GamePlayButtons/Jump", KeyCode::Space, -1, &game::InputIntents::jumpPress},
        {"GamePlayButtons/Crouch", KeyCode::C, -1, &game::InputIntents::crouchHold},
        {"GamePlayButtons/Run", KeyCode::LeftShift, -1, &game::InputIntents::sprintHold},
        {"GamePlayButtons/Reload", KeyCode::R, -1, &game::InputIntents::reloadPress},
        {"GamePlayButtons/PickUp", KeyCode::X, -1, &game::InputIntents::useHold},
        {"GamePlayButtons/LeftSwap", KeyCode::Comma, -1, &game::InputIntents::selectPrevPress},
        {"GamePlayButtons/RightSwap", KeyCode::Period, -1, &game::InputIntents::selectNextPress},
        {"PrevWeapon", KeyCode::Comma, -1, &game::InputIntents::selectPrevPress},
        {"NextWeapon", KeyCode::Period, -1, &game::InputIntents::selectNextPress},
        {"Joystick", KeyCode::W, -1, &game::InputIntents::forwardHold},
        {"GamePlayButtons/Pause", KeyCode::P, -1, &game::InputIntents::pausePress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        engine::Transform* control = controls->transform()->Find(c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(control->gameObject()->activeInHierarchy());
        // Nothing of the holder takes a click where the control would be drawn.
        auto* rect = control->gameObject()->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        engine::Graphic* top = engine::EventSystem::RaycastTop(rect->ScreenRect().center());
        EXPECT_FALSE(top && top->transform()->IsChildOf(controls->transform()));
        auto press = [&](bool down) {
            if (c.mouse >= 0)
                Input::InjectMouseButton(c.mouse, down);
            else
                Input::InjectKey(c.key, down);
            Step();
        };
        press(true);
        EXPECT_TRUE((*input).*c.intent) << "its key does the control's job";
        press(false);
    }
    // The pause key brought up the pause popup, which the player leaves where it is drawn.
    auto* pause = engine::FindObjectOfType<game::PauseManager>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->opened);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(testing_support::ClickWidget(*engine, "Resume"));
    EXPECT_FALSE(pause->opened);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DesktopHud, AJumpBobsTheCameraAndTheLandingDipsIt) {
    GameObject* cam = GameObject::Find("Main Camera");
    ASSERT_NE(cam, nullptr);
    auto* anim = cam->GetComponent<engine::Animation>();
    ASSERT_NE(anim, nullptr);
    Input::InjectKey(KeyCode::Space, true);
    Step();
    Input::InjectKey(KeyCode::Space, false);
    bool jumped = false, landed = false;
    for (int i = 0; i < 120 && !landed; ++i) {
        Step();
        jumped = jumped || anim->IsPlaying("CameraJump");
        landed = jumped && anim->IsPlaying("CameraLand");
    }
    EXPECT_TRUE(jumped) << "the jump's bob";
    EXPECT_TRUE(landed) << "the landing's dip";
    for (const auto& e : log->Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}

TEST_F(DesktopHud, TheReadoutsAreSizedFromTheWindowAsItIsNow) {
    auto* healthLine = engine::FindObjectOfType<game::HealthText>();
    auto* helpLine = engine::FindObjectOfType<game::HelpText>();
    ASSERT_TRUE(healthLine && helpLine);
    for (auto [width, height] : {std::pair{1920, 1080}, {1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::SetResolution(width, height);
        Step();
        for (game::ScreenReadout* readout : {static_cast<game::ScreenReadout*>(healthLine), static_cast<game::ScreenReadout*>(helpLine)}) {
            SCOPED_TRACE(readout->text);
            const auto* drawn = engine::GUISystem::Current().FindLabel(readout->text);
            ASSERT_NE(drawn, nullptr);
            EXPECT_EQ(drawn->style.fontSize, engine::Mathf::RoundToInt(readout->fontScale * static_cast<float>(height)));
        }
    }
}

// A soldier of the level, in sight of the player, as the rifle's target.
class DesktopHeadShot : public DesktopHud {
protected:
    /// The nearest living soldier.
    GameObject* NearestSoldier() {
        GameObject* best = nullptr;
        float bestDistance = 1e9f;
        for (auto* enemy : engine::FindObjectsOfType<game::Enemy>()) {
            auto* stats = enemy->GetComponent<game::Stats>();
            if (!stats || stats->Health() <= 0.0f) continue;
            // The level's runner heads for the goal; the shots are aimed at soldiers that hold their ground.
            if (enemy->GetComponent<game::assignEnemy>()) continue;
            float d = (enemy->transform()->position() - player->transform()->position()).magnitude();
            if (d < bestDistance) best = enemy->gameObject(), bestDistance = d;
        }
        return best;
    }
    /// Taps the trigger with the view on `height` above the soldier's feet until it falls or the
    /// time runs out; true when it fell. `marker` tells whether the head-shot marker showed meanwhile.
    /// `ownHead`, when given, tells whether this soldier's own head was hit.
    bool ShootUntilItFalls(engine::Ref<GameObject> soldier, float height, float seconds, bool& marker,
                           bool* ownHead = nullptr) {
        engine::Ref<game::Stats> stats = soldier->GetComponent<game::Stats>();
        engine::Ref<game::HeadShot> head = soldier->GetComponentInChildren<game::HeadShot>();
        GameObject* canvas = ui->m_HeadshotCanvas.Alive();
        // A few steps south of it, with nothing between (the level's wall hides the others).
        if (auto* body = player->GetComponent<engine::Rigidbody>()) {
            body->SetPosition(soldier->transform()->position() + Vector3(0, 1.1f, -8.0f));
            body->SetVelocity(Vector3::zero());
        }
        Step();
        marker = false;
        int frame = 0;
        for (float t = 0.0f; t < seconds && stats.Alive() && stats.Alive()->Health() > 0.0f; t += 0.02f) {
            player->hitPoints = 100.0f;  // about the shot, not about surviving the soldier's
            testing_support::AimViewAt(soldier->transform()->position() + Vector3(0, height, 0));
            Input::InjectMouseButton(0, (++frame / 4) % 2 == 0);
            Step();
            marker = marker || (canvas && canvas->activeInHierarchy());
            if (ownHead && head.Alive()) *ownHead = *ownHead || head->isHeadShot;
        }
        Input::InjectMouseButton(0, false);
        Step();
        return !stats.Alive() || stats.Alive()->Health() <= 0.0f;
    }
};

TEST_F(DesktopHeadShot, ARifleShotInTheHeadShowsTheMarkerWhichGoesByItselfAndKills) {
    game::Weapon* rifle = testing_support::DrawRifleLikeTheM4([&] { RunFor(1.0f); });
    ASSERT_NE(rifle, nullptr);
    rifle->shotSpread = 0.0f;
    GameObject* marker = ui->m_HeadshotCanvas.Alive();
    ASSERT_NE(marker, nullptr);
    ASSERT_FALSE(marker->activeInHierarchy());

    engine::Ref<GameObject> soldier = NearestSoldier();
    ASSERT_TRUE(soldier.Alive());
    auto* head = soldier->GetComponentInChildren<game::HeadShot>();
    ASSERT_NE(head, nullptr) << "the soldier has a head to hit";
    EXPECT_EQ(head->curEnemyDmg.Alive(), soldier->GetComponent<game::Stats>()) << "tied to its health";
    bool seen = false;
    ASSERT_TRUE(ShootUntilItFalls(soldier, 1.83f, 10.0f, seen)) << "the soldier fell";
    EXPECT_TRUE(seen) << "the head-shot marker showed";
    EXPECT_TRUE(head->isHeadShot);
    // A second of game time; the kill's slow motion stretches it.
    for (float t = 0.0f; t < 5.0f && marker->activeInHierarchy(); t += 0.02f) Step();
    ASSERT_FALSE(marker->activeInHierarchy()) << "the marker put itself away";

    // Shots into the body of the next soldier kill it as a body hit. The marker is the HUD's, so a
    // stray round over a soldier walking up may still show it for another's head: ask this one's.
    engine::Ref<GameObject> next = NearestSoldier();
    ASSERT_TRUE(next.Alive());
    bool shown = false, ownHead = false;
    ASSERT_TRUE(ShootUntilItFalls(next, 0.9f, 15.0f, shown, &ownHead)) << "the second soldier fell";
    EXPECT_FALSE(ownHead) << "a body hit is no head shot";
}

}  // namespace
