// A shipped mission level's death road as a player meets it, with no network: the level's enemies
// shoot down the player who walks in among them, the save-me popup stops the game and counts down in real
// seconds, a click on its continue button (where it is drawn) revives him through the ads
// stand-in's rewarded ad, the next death opens the popup again, and a click on its decline button
// ends the run at the level select after an interstitial.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameTypes.h"
#include "engine/EngineSetup.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/flow/UIManager.h"
#include "game/online/SaveLifeScript.h"
#include "game/online/UISaveMe.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PowerUp.h"
#include "online/AdsFixture.h"
#include "support/EngineFixture.h"
#include "support/WidgetClicks.h"

namespace {

using engine::GameObject;
using platform::AdKind;
using platform::AdsSdk;

class SaveMeScenario : public testing_support::EngineFixture {
protected:
    SaveMeScenario() {
        testing_support::RegisterGameTypes();
        engine::InstallEngineSystems(*engine);
        engine::Input::Reset();
    }
    ~SaveMeScenario() override {
        engine::Input::Reset();
        engine::Time::SetTimeScale(1.0f);
    }

    std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    /// Frames of 1/60 s until `done` holds or `seconds` of real time have passed.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            Step(1, 1.0f / 60.0f);
        }
        return done();
    }
    /// A mouse click in the middle of the popup's widget `name`, which must be what is hit there.
    void Click(GameObject* popup, const std::string& name) {
        engine::Transform* widget = popup->transform()->Find(name);
        ASSERT_NE(widget, nullptr) << name;
        ASSERT_TRUE(testing_support::ClickWidget(*engine, widget->gameObject()));
    }

    testing_support::ScopedAds ads;
};

TEST_F(SaveMeScenario, TheEnemiesKillThePlayerWhoContinuesOnceAndDeclinesAtTheNextDeath) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level3"));
    ASSERT_TRUE(RunUntil([&] { return Active() == "Level3"; }, 2.0f));
    game::UIManager* ui = game::UIManager::instance.Alive();
    auto* player = engine::FindObjectOfType<game::FPSPlayer>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(player, nullptr);
    GameObject* popup = ui->SaveMe();
    ASSERT_NE(popup, nullptr);
    auto* save = popup->GetComponent<game::SaveLifeScript>();
    ASSERT_NE(save, nullptr) << "the level's popup carries the continue";
    EXPECT_EQ(ui->m_SaveLifeButton.Alive(), save);

    // The player walks on into the level until its enemies shoot him down.
    engine::Input::InjectKey(engine::KeyCode::W, true);
    ASSERT_TRUE(RunUntil([&] { return popup->activeSelf(); }, 240.0f)) << "health " << player->hitPoints;
    EXPECT_LT(player->hitPoints, 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    const std::string& countdown = popup->GetComponent<game::UISaveMe>()->selfDestructLabel->text;
    EXPECT_EQ(countdown, "This message will self-destruct in 15 Seconds");
    engine::Input::InjectKey(engine::KeyCode::W, false);
    float health = player->hitPoints;
    RunUntil([] { return false; }, 1.5f);
    EXPECT_EQ(countdown, "This message will self-destruct in 14 Seconds") << "real seconds";
    EXPECT_FLOAT_EQ(player->hitPoints, health) << "the game stands still behind the popup";

    Click(popup, "Continue");
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(AdsSdk::Shows(AdKind::Rewarded), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_GE(player->hitPoints, 100.0f);
    EXPECT_TRUE(player->invencibilityActive);
    EXPECT_EQ(Active(), "Level3");

    // The next death offers the save-me popup again, with its own countdown.
    engine::Input::InjectKey(engine::KeyCode::W, true);
    ASSERT_TRUE(RunUntil([&] { return popup->activeSelf(); }, 240.0f)) << "health " << player->hitPoints;
    EXPECT_FALSE(ui->RemoveAds()->activeSelf());
    EXPECT_EQ(countdown, "This message will self-destruct in 15 Seconds");
    EXPECT_EQ(engine::Prefs::GetInt("Deaths"), 2);
    engine::Input::InjectKey(engine::KeyCode::W, false);
    RunUntil([] { return false; }, 1.5f);
    int interstitials = AdsSdk::Shows(AdKind::Interstitial);
    Click(popup, "Decline");
    EXPECT_EQ(AdsSdk::Shows(AdKind::Interstitial), interstitials + 1);
    EXPECT_TRUE(game::PowerUp::m_PlayerDied);
    EXPECT_TRUE(RunUntil([&] { return Active() == "LevelSelect"; }, 5.0f)) << "still in " << Active();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
