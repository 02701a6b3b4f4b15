/*
 * Builds small scenes by hand for the flow tests and records which scenes get loaded while a test
 * runs. The base fixture registers the flow types and puts up the locator; the rig then enters its
 * scene and hangs a player, HUD, enemies and hints in it. The tutorial object is left switched
 * off, so a test can still change the rig before it calls Start(). From there the test moves time
 * on with Step and RunFor, and acts for the player through Turn, Kill or PassLook.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game/core/Locator.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/TutorialManager.h"
#include "game/flow/UIGamePlay.h"
#include "game/flow/UIInformationManager.h"
#include "game/player/FPSPlayer.h"
#include "game/player/Joystick.h"
#include "game/weapons/Stats.h"
#include "game/weapons/Weapon.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineFixture.h"
#include "support/TempScenes.h"

namespace testing_support {

/// An engine over a build list of empty scenes that records every scene load, with the locator.
class FlowScenesFixture : public EngineFixture {
protected:
    FlowScenesFixture() : scenes({"Menu", "LevelSelect", "Tutorial", "Level1", "Level4", "LevelExt-3"}) {
        // Input is shared by the whole process, so it is reset here and again in the destructor;
        // keys or touches set by one test would otherwise reach the next.
        engine::Input::Reset();
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        // The callback holds `this` while the event is static and outlives the fixture, so the
        // returned handle has to be kept and the callback removed in the destructor.
        listener = engine::SceneManager::sceneLoaded.Add(
            [this](engine::Scene& scene, engine::LoadSceneMode) { loads.push_back(scene.name()); });
        Make("Locator")->AddComponent<game::Locator>();
    }
    ~FlowScenesFixture() override {
        engine::SceneManager::sceneLoaded.Remove(listener);
        engine::Input::Reset();
    }
    /// Makes `name` the active scene; the locator is kept across the load.
    void Enter(const std::string& name) {
        engine::Object::DontDestroyOnLoad(engine::GameObject::Find("Locator"));
        // A failed ASSERT_TRUE leaves only this function, not the caller, so a test goes on in the
        // old scene with the failure recorded and `loads` not cleared.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(name));
        // Drops the entry for the load just made, so `loads` holds only the scene changes that the
        // test itself causes.
        loads.clear();
    }
    engine::GameObject* Child(engine::GameObject* parent, const std::string& name, bool active = true) {
        engine::GameObject* child = Make(name);
        child->transform()->SetParent(parent->transform(), false);
        child->SetActive(active);
        return child;
    }

    TempScenes scenes;
    std::vector<std::string> loads;
    int listener = 0;
};

/// The tutorial scene in small: a player standing still (its own frame logic off) with the main
/// camera, a held weapon, the HUD holder and its texts, two enemies and the lesson's hints. The
/// manager wakes in Start(), after the test has adjusted the rig.
class TutorialRig : public FlowScenesFixture {
public:
    TutorialRig() {
        // Comes before any object is made, because a scene change keeps only what was marked for
        // keeping, and here that is the locator.
        Enter("Tutorial");
        player = Make("Player")->AddComponent<game::FPSPlayer>();
        player->SetEnabled(false);
        camera = Make("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        engine::GameObject* held = Make("Held");
        // Switched off before the component goes on, so the weapon does not wake while the rig is
        // being built.
        held->SetActive(false);
        weapon = held->AddComponent<game::Weapon>();
        player->WeaponBehaviorComponent = weapon;

        engine::GameObject* hudObject = Make("GamePlay");
        hud = hudObject->AddComponent<game::UIGamePlay>();
        hud->_normal.cubePanel = Child(hudObject, "CubePanel");
        crosshairs = Child(hudObject, "Crosshairs")->AddComponent<engine::Image>();
        hud->_normal.crosshairs = crosshairs;
        engine::GameObject* stickObject = Child(hudObject, "Joystick");
        stick = stickObject->AddComponent<game::Joystick>();
        stick->SetEnabled(false);
        stickImage = Child(stickObject, "Knob")->AddComponent<engine::Image>();
        stick->graphic = {stickImage};
        hud->_controls.joystick = stick;
        hud->_controls.firePanel = Child(hudObject, "Fire");
        // The fire image sits on the panel object itself, while the joystick's knob is a child of
        // its object.
        fireImage = hud->_controls.firePanel.Alive()->AddComponent<engine::Image>();
        hud->_controls.fireButtonImage = fireImage;
        hud->_controls.pauseButtonGameObject = Child(hudObject, "Pause");
        // Registered by hand, since the rig has no UIManager root to do it.
        game::Locator::Add(hud);

        engine::GameObject* infoObject = Child(hudObject, "Info");
        info = infoObject->AddComponent<game::UIInformationManager>();
        levelPanel = Child(hudObject, "LevelPanel");
        enemyPanel = Child(hudObject, "EnemyPanel");
        // Each text is a child of its own panel, so a test can tell a hidden panel from a changed
        // text.
        info->m_LevelText = Child(levelPanel, "LevelText")->AddComponent<engine::Text>();
        info->m_EnemyText = Child(enemyPanel, "EnemyText")->AddComponent<engine::Text>();
        info->SkipTutorialButton = Child(hudObject, "Skip", false);

        for (const char* name : {"Enemy1", "Enemy2"}) {
            auto* stats = Make(name)->AddComponent<game::Stats>();
            stats->maxHealth = 50.0f;
            enemies.push_back(stats);
        }
        gun = Make("TutorialGun");
        engine::GameObject* tutorialObject = Make("Tutorial");
        // Must come before AddComponent: the manager would otherwise wake at once, with its hints,
        // gun and enemies still unset.
        tutorialObject->SetActive(false);
        tutorial = tutorialObject->AddComponent<game::TutorialManager>();
        // Of the four lessons only the look hint starts visible; the others are hidden until the
        // manager shows them.
        tutorial->LookTutorial = Hint("LookHint", true);
        tutorial->MovementTutorial = Hint("MoveHint", false);
        grabHint = Make("GrabHint");
        grabHint->SetActive(false);
        shootHint = Make("ShootHint");
        shootHint->SetActive(false);
        tutorial->GrabWeaponTutorial = {grabHint};
        tutorial->ShootTutorial = {shootHint};
        endObject = Make("EndTutorial");
        endObject->SetActive(false);
        tutorial->EndTutorialObj = endObject->AddComponent<engine::Image>();
        tutorial->TutorialGun = gun;
        // Both lists keep the same order, so `enemies[0]` of the rig is also the first enemy of
        // the manager.
        for (game::Stats* s : enemies) tutorial->enemies.emplace_back(s);
    }

    game::TextOrImageFader* Hint(const std::string& name, bool active) {
        engine::GameObject* object = Make(name);
        auto* fader = object->AddComponent<game::TextOrImageFader>();
        fader->FadeSpeed = 2.0f;
        // The text sits on the same object as its fader, so switching that object off hides both.
        fader->m_Texts = {object->AddComponent<engine::Text>()};
        object->SetActive(active);
        return fader;
    }
    /// Wakes the tutorial; its first stage step comes 3 s later.
    void Start() {
        tutorial->gameObject()->SetActive(true);
        // One frame runs right after waking, so the manager has begun its frame work when Start()
        // returns.
        Step();
    }
    void Turn(float yaw, float pitch) {
        // The camera is not a child of the player here, so it needs the yaw as well as the pitch.
        // Turn(45, 10) gives the player (0, 45, 0) and the camera (10, 45, 0).
        player->transform()->SetEulerAngles({0.0f, yaw, 0.0f});
        camera->transform()->SetEulerAngles({pitch, yaw, 0.0f});
    }
    // Removes the whole object instead of lowering its health, so nothing that hangs on a health
    // change is run by this.
    void Kill(game::Stats* stats) { engine::Object::Destroy(stats->gameObject()); }
    /// Runs the look lesson to its end (a clear turn, then the hint's fade).
    void PassLook() {
        // Just past the 3 s wait, so the look stage is already running when the turn comes. Call
        // Start() first.
        RunFor(3.1f);
        Turn(45.0f, 0.0f);
        RunFor(1.0f);
    }
    using Stage = game::TutorialManager::TutorialStage;

    game::FPSPlayer* player = nullptr;
    engine::GameObject* camera = nullptr;
    game::Weapon* weapon = nullptr;
    game::UIGamePlay* hud = nullptr;
    engine::Image* crosshairs = nullptr;
    game::Joystick* stick = nullptr;
    engine::Image* stickImage = nullptr;
    engine::Image* fireImage = nullptr;
    game::UIInformationManager* info = nullptr;
    engine::GameObject* levelPanel = nullptr;
    engine::GameObject* enemyPanel = nullptr;
    std::vector<game::Stats*> enemies;
    engine::GameObject* gun = nullptr;
    engine::GameObject* grabHint = nullptr;
    engine::GameObject* shootHint = nullptr;
    engine::GameObject* endObject = nullptr;
    game::TutorialManager* tutorial = nullptr;
    // As a member it exists before the constructor body runs, and so before the manager can wake
    // and report anything.
    AnalyticsRecorder analytics;
};

/// One rig per row of a table of cases.
struct TutorialCase : TutorialRig {
    using TutorialRig::loads;
    using TutorialRig::log;
    using TutorialRig::RunFor;
    using TutorialRig::Step;
    // The base class leaves TestBody pure virtual; this empty one lets a test create the rig as a
    // plain local object, a fresh one for each row.
    void TestBody() override {}
};

}  // namespace testing_support
