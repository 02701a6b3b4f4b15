// A level's end as the player meets it on the shipped scenes: the pilot clears level 1 with the
// player's gun, the level-complete canvas shows the end's texts, the result screen asks the backend
// for the level's tokens and shows its token card, whose button closes it where it is drawn; the
// run's gold is on disk as soon as it is credited; the first map shows the stars earned. Beside it,
// the back key in a level during play follows the level's back rule, not the hidden result screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelPilot.h"
#include "MissionFixture.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/core/SceneManagement.h"
#include "game/flow/EnemyCounter.h"
#include "game/flow/ILevelRewards.h"
#include "game/flow/UIInformationManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/UIPoitSystemController.h"
#include "game/screens/NewLevelSelectManager.h"
#include "game/screens/ResultScreenController.h"
#include "game/weapons/BlockCurrency.h"
#include "support/ProgramRestart.h"
#include "support/WidgetClicks.h"

namespace testing_support {

/// The backend's level awards as the level end reaches them: which levels were reported.
class RecordedRewards : public engine::MonoBehaviour, public game::ILevelRewards {
    VANTREL_TYPE(RecordedRewards, engine::MonoBehaviour)
    std::vector<int> finished;
    void LevelFinished(int levelNumber) override { finished.push_back(levelNumber); }
};

}  // namespace testing_support

namespace {

using engine::GameObject;

class LevelEndScenario : public testing_support::MissionFixture {
protected:
    LevelEndScenario() { engine::TypeRegistry::Instance().Register<testing_support::RecordedRewards>(); }
    ~LevelEndScenario() override { engine::Screen::SetResolution(1920, 1080); }

    bool Load(const std::string& level) {
        engine::SceneManager::LoadScene(level);
        if (!RunUntil([&] { return game::SceneManagement::Name() == level; }, 2.0f)) return false;
        Settle();
        return true;
    }
    /// Scene loads asked for from now on, in order.
    void RecordLoads() {
        listener = engine::SceneManager::sceneLoaded.Add([this](engine::Scene& s, engine::LoadSceneMode mode) {
            if (mode == engine::LoadSceneMode::Single) loads.push_back(s.name());
        });
    }
    void Tap(engine::KeyCode key) {
        engine::Input::InjectKey(key, true);
        Step();
        engine::Input::InjectKey(key, false);
        Step();
    }
    std::string Errors() const {
        std::string text;
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error) text += e.text + "\n";
        return text;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& label) {
        const engine::Text* t = label.Alive();
        return t ? t->text : "<no label>";
    }
    static bool Shows(const engine::Ref<engine::Text>& label) {
        const engine::Text* t = label.Alive();
        return t && t->gameObject()->activeInHierarchy() && !t->text.empty();
    }
    void TearDown() override {
        if (listener) engine::SceneManager::sceneLoaded.Remove(listener);
    }

    std::vector<std::string> loads;
    int listener = 0;
};

TEST_F(LevelEndScenario, ALevelsEndShowsItsTextsTheResultScreenAwardsItsTokensAndTheMapItsStars) {
    ASSERT_TRUE(Load("Level1"));
    auto* rewards = Make("Backend")->AddComponent<testing_support::RecordedRewards>();
    engine::Object::DontDestroyOnLoad(rewards->gameObject());
    game::ILevelRewards::Offer(rewards);
    auto* counter = engine::FindObjectOfType<game::EnemyCounter>();
    auto* info = game::UIInformationManager::Instance();
    game::UIManager* ui = game::UIManager::instance.Alive();
    ASSERT_TRUE(counter && info && ui);
    GameObject* complete = ui->m_LevelCompleteCanvas.Alive();
    ASSERT_NE(complete, nullptr);
    EXPECT_FALSE(complete->activeInHierarchy()) << "no level-complete canvas during play";

    testing_support::LevelPilot pilot;
    ASSERT_TRUE(pilot.Ready());
    ASSERT_TRUE(RunUntil(
        [&] {
            pilot.Drive();
            return counter->completed;
        },
        170.0f));
    pilot.Release();
    Step();
    EXPECT_TRUE(complete->activeInHierarchy()) << "the level's end is shown to the player";
    for (const auto* label : {&info->m_LevelCompleteEnemyText, &info->m_LevelCompleteTimerText,
                              &info->m_LevelCompletedInTimeText, &info->m_LevelCompleteWeaponText})
        EXPECT_TRUE(Shows(*label)) << TextOf(*label);
    EXPECT_EQ(TextOf(info->m_LevelCompleteTimerText), "Mission time was: 3:00");
    EXPECT_TRUE(rewards->finished.empty()) << "the award waits for the result screen";

    auto* screen = engine::FindObjectOfType<game::ResultScreenController>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(RunUntil([&] { return screen->parentCanvas->activeInHierarchy(); }, 10.0f));
    Step();
    EXPECT_EQ(rewards->finished, std::vector<int>{1}) << "the result screen's token card asked once, for level 1";
    GameObject* card = GameObject::Find("TokenPanel");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->activeInHierarchy());
    ASSERT_TRUE(testing_support::ClickWidget(*engine, card->transform()->Find("Close")->gameObject()));
    EXPECT_FALSE(card->activeSelf()) << "its button closes the card where it is drawn";

    // The shipped screen lights its stars in gold over grey ones.
    ASSERT_EQ(screen->stars.size(), 3u);
    ASSERT_EQ(screen->starsSprites.size(), 2u);
    EXPECT_TRUE(screen->starsSprites[0] && screen->starsSprites[1] && screen->starsSprites[0] != screen->starsSprites[1]);

    // The gold step credits the run's gold; it is on disk before the overall score is added.
    auto* scores = engine::FindObjectOfType<game::UIPoitSystemController>();
    ASSERT_NE(scores, nullptr);
    const int before = game::BlockCurrency::Balance();
    ASSERT_TRUE(RunUntil([&] { return screen->goldCredited; }, 10.0f));
    ASSERT_FALSE(screen->overallAdded);
    const int credited = game::BlockCurrency::Balance();
    EXPECT_GT(scores->gold, 0);
    EXPECT_EQ(credited, std::min(9999, before + scores->gold));
    EXPECT_EQ(Errors(), "");
    loads.clear();

    testing_support::RestartProgram(engine, prefsFolder);
    EXPECT_EQ(game::BlockCurrency::Balance(), credited) << "the new program reads the run's gold from the disk";
    // The first map shows the two stars of level 1, cleared at medium.
    ASSERT_TRUE(Load("LevelSelect"));
    auto* map = game::NewLevelSelectManager::instance.Alive();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->starsSprites.size(), 2u);
    const engine::Ref<engine::Sprite> earned = map->starsSprites[1];
    ASSERT_TRUE(earned && earned != map->starsSprites[0]);
    ASSERT_EQ(map->starsLevel1.size(), 3u);
    std::vector<bool> lit;
    for (auto& star : map->starsLevel1) {
        engine::Image* image = star.Alive();
        ASSERT_NE(image, nullptr);
        auto* strip = image->GetComponentInParent<engine::Canvas>();
        EXPECT_TRUE(strip && strip->renderMode == engine::RenderMode::WorldSpace && strip->IsActiveAndEnabled() &&
                    image->gameObject()->activeInHierarchy())
            << "drawn over the platform";
        lit.push_back(image->sprite == earned);
    }
    EXPECT_EQ(lit, (std::vector<bool>{true, true, false}));
    for (auto& star : map->starsLevel2) EXPECT_FALSE(star->sprite == earned) << "level 2 is not cleared";
    EXPECT_EQ(Errors(), "");
}

TEST_F(LevelEndScenario, TheBackKeyDuringPlayFollowsTheLevelsBackRule) {
    // Every mission level goes back to the first map; the result screen, laid over the level and
    // hidden until the level ends, does not take the key.
    for (const char* level : {"Level1", "LevelExt-3"}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(Load(level));
        ASSERT_NE(engine::FindObjectOfType<game::ResultScreenController>(), nullptr) << "the score scene is laid over";
        loads.clear();
        if (!listener) RecordLoads();
        log->Clear();
        Tap(engine::KeyCode::Escape);
        Step(2);
        EXPECT_EQ(loads, std::vector<std::string>{"LevelSelect"});
        for (const auto& e : log->Entries()) EXPECT_EQ(e.text.find("Next Level index"), std::string::npos) << e.text;
    }
}

}  // namespace
