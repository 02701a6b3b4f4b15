// The "Tutorial" scene with the real player, physics and navigation: the player looks up, walks
// forward until he has walked over the rifle, shoots both targets, and the end animation sends
// him to the level select; the HUD radar shows the targets meanwhile. The skip button and the
// back key end the run early.
#include "game/online/OnlineTypes.h"
#include <gtest/gtest.h>

#include "support/WidgetClicks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "enemies/EnemyRig.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "game/core/Data.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/TutorialManager.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Stats.h"
#include "game/weapons/Weapon.h"
#include "support/AnalyticsRecorder.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;
using Stage = game::TutorialManager::TutorialStage;

class TutorialScenario : public testing_support::EnemyFixture {
protected:
    void SetUp() override {
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        game::RegisterOnlineTypes(engine::TypeRegistry::Instance());
        engine::InstallSceneManagement(*engine);
        engine::SceneManager::LoadScene("Tutorial");
        Step(2);
        tutorial = engine::FindObjectOfType<game::TutorialManager>();
        player = engine::FindObjectOfType<game::FPSPlayer>();
        ASSERT_TRUE(tutorial && player) << Errors();
        for (const char* name : {"Target1", "Target2"}) {
            GameObject* target = GameObject::Find(name);
            ASSERT_NE(target, nullptr) << name;
            targets.emplace_back(target->GetComponent<game::Stats>());
        }
        Input::InjectMousePosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
    }
    void TearDown() override { Input::Reset(); }
    std::string Errors() const {
        std::string all;
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error) all += e.text + "\n";
        return all;
    }
    std::string Scene() const { return engine::SceneManager::GetActiveScene().name(); }
    /// Turns the view onto `target` (the look's smoothing follows within a frame or two).
    void Aim(const Vector3& target) {
        auto* look = GameObject::Find("FPS Camera")->GetComponent<game::SmoothMouseLook>();
        Vector3 d = target - GameObject::Find("Main Camera")->transform()->position();
        look->rotationX = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
        look->rotationY = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::Mathf::Rad2Deg;
        look->recoilX = look->recoilY = 0.0f;
    }
    /// Taps fire at the target until it is gone.
    bool ShootDown(const engine::Ref<game::Stats>& target) {
        int frame = 0;
        bool down = RunUntil(
            [&] {
                game::Stats* s = target.Alive();
                if (!s || !s->Alive()) return true;
                Aim(s->transform()->position() + Vector3(0, 1.0f, 0));
                Input::InjectMouseButton(0, (++frame / 5) % 2 == 0);
                return false;
            },
            15.0f);
        Input::InjectMouseButton(0, false);
        return down;
    }

    game::TutorialManager* tutorial = nullptr;
    game::FPSPlayer* player = nullptr;
    std::vector<engine::Ref<game::Stats>> targets;
    testing_support::AnalyticsRecorder analytics;
};

TEST_F(TutorialScenario, TheLessonsRunOnThePlayersInputAndEndInTheLevelSelect) {
    EXPECT_FALSE(game::Data::FinishedTutorial());
    // The HUD radar shows both targets a second after the load.
    RunFor(1.2f);
    GameObject* radar = GameObject::Find("Radar");
    ASSERT_NE(radar, nullptr);
    EXPECT_NE(radar->transform()->Find("NavMesh_Target1"), nullptr);
    EXPECT_NE(radar->transform()->Find("NavMesh_Target2"), nullptr);

    // Look: the view tilts up, which leaves the walking direction as it was.
    RunFor(2.0f);
    ASSERT_EQ(tutorial->stage, Stage::Look);
    ASSERT_TRUE(RunUntil(
        [&] {
            Input::InjectMouseDelta({0.0f, 15.0f});
            return tutorial->stage != Stage::Look;
        },
        5.0f))
        << Errors();
    EXPECT_EQ(tutorial->stage, Stage::Movement);
    ASSERT_TRUE(GameObject::Find("MoveHint")) << "the movement hint shows";

    // Move: forward until the rifle lying ahead is in hand.
    Input::InjectKey(KeyCode::W, true);
    bool armed = RunUntil([&] { return tutorial->stage == Stage::Shoot; }, 12.0f);
    Input::InjectKey(KeyCode::W, false);
    ASSERT_TRUE(armed) << "stage " << static_cast<int>(tutorial->stage) << " at z "
                       << player->transform()->position().z << "\n"
                       << Errors();
    game::Weapon* held = player->WeaponBehaviorComponent.Alive();
    ASSERT_NE(held, nullptr);
    EXPECT_GT(held->bulletsPerClip, 1);
    EXPECT_EQ(GameObject::Find("TutorialGun"), nullptr);
    EXPECT_NE(GameObject::Find("ShootHint"), nullptr);

    // Shoot: both targets.
    for (auto& target : targets) ASSERT_TRUE(ShootDown(target)) << Errors();
    // The finished step acts on the frame after the last target is gone.
    ASSERT_TRUE(RunUntil([&] { return tutorial->stage == Stage::Finished && !tutorial->enter; }, 5.0f));
    EXPECT_TRUE(game::Data::FinishedTutorial());
    ASSERT_NE(GameObject::Find("EndTutorial"), nullptr) << "the end animation plays";

    // The end animation's last event sends the player on through the loading overlay.
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelSelect"; }, 15.0f)) << Errors();
    EXPECT_TRUE(game::Data::ReplayingTutorial());
    std::vector<std::string> names = analytics.Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "TutorialStarted"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "TutorialFinished"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "TutorialSkipped"), names.end());
}

TEST_F(TutorialScenario, TheSkipButtonEndsAFirstRunInTheLevelSelect) {
    RunFor(0.5f);
    GameObject* skip = GameObject::Find("SkipTutorial");
    ASSERT_NE(skip, nullptr) << "the tutorial shows the HUD's skip button";
    ASSERT_TRUE(testing_support::ClickWidget(*engine, skip));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelSelect"; }, 15.0f)) << Errors();
    EXPECT_FALSE(game::Data::FinishedTutorial()) << "a skipped run is not a finished one";
    EXPECT_TRUE(game::Data::ReplayingTutorial());
    // The map's own scene event may follow; the skip is the tutorial's last word.
    const auto names = analytics.Names();
    const auto skipped = std::find(names.begin(), names.end(), "TutorialSkipped");
    ASSERT_NE(skipped, names.end());
    EXPECT_EQ(std::count(skipped, names.end(), "TutorialFinished"), 0);
}

TEST_F(TutorialScenario, TheBackKeyEndsTheRunInTheMenu) {
    RunFor(0.5f);
    Input::InjectKey(KeyCode::Escape, true);
    Step();
    Input::InjectKey(KeyCode::Escape, false);
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Menu"; }, 5.0f)) << Errors();
    EXPECT_TRUE(game::Data::ReplayingTutorial());
    EXPECT_FALSE(game::Data::FinishedTutorial());
}

}  // namespace
