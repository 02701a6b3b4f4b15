// The generated mission levels that mix in spider-bots, tanks and drones: each loads without an
// error, carries the families its description names inside its enemy container, and ends when
// every enemy of it has fallen.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Finds.h"
#include "engine/video/VideoPlayer.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SceneManagement.h"
#include "game/enemies/drone/FlyingObjectDamaged.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/enemies/spider/SpiderbotController.h"
#include "game/enemies/tank/TankDamaged.h"
#include "game/flow/EnemyCounter.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/PointSystemManager.h"
#include "game/online/OnlineTypes.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/Stats.h"
#include "enemies/EnemyRig.h"

namespace {

using engine::GameObject;

class MissionLevelsScenario : public testing_support::EnemyFixture {
protected:
    MissionLevelsScenario() {
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        game::RegisterOnlineTypes(engine::TypeRegistry::Instance());
    }
    void SetUp() override {
        engine::InstallSceneManagement(*engine);
        engine::InstallVideo(*engine);
    }
    /// Loads `level`, lets the player land and kills every enemy; false when the level never ends.
    bool Clear(const std::string& level, game::EnemyCounter*& counter) {
        engine::SceneManager::LoadScene(level);
        if (!RunUntil([&] { return game::SceneManagement::Name() == level; }, 2.0f)) return false;
        Settle();
        auto* container = engine::FindObjectOfType<game::EnemyManager>();
        counter = engine::FindObjectOfType<game::EnemyCounter>();
        if (!container || !counter) return false;
        return RunUntil(
            [&] {
                ShootEveryEnemy(container);
                return counter->completed;
            },
            30.0f);
    }

    template <typename T>
    int Inside(game::EnemyManager* container) {
        int n = 0;
        for (T* c : engine::FindObjectsOfType<T>())
            if (c->transform()->IsChildOf(container->transform())) ++n;
        return n;
    }
    /// Every enemy left takes a heavy hit through its damage intake.
    void ShootEveryEnemy(game::EnemyManager* container) {
        for (auto* stats : engine::FindObjectsOfType<game::Stats>())
            if (stats->transform()->IsChildOf(container->transform()))
                stats->Damage(1000.0f, engine::Vector3::forward(), stats->transform()->position());
        for (auto* soldier : engine::FindObjectsOfType<game::CharacterDamage>())
            if (soldier->transform()->IsChildOf(container->transform()))
                soldier->ApplyDamage(1000.0f, engine::Vector3::forward(), soldier->transform()->position());
    }
    std::string Errors() {
        std::string text;
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error) text += e.text + "\n";
        return text;
    }
};

TEST_F(MissionLevelsScenario, LevelsWithTheNewFamiliesLoadCleanlyAndEndWhenTheirEnemiesFall) {
    struct Case {
        const char* level;
        int spiders, tanks, drones;
    } cases[] = {
        {"Level2", 3, 1, 0},
        {"Level4", 2, 0, 0},
        {"Level6", 0, 1, 0},
        {"LevelExt-2", 0, 0, 1},
        {"LevelExt-6", 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        log->Clear();
        engine::SceneManager::LoadScene(c.level);
        ASSERT_TRUE(RunUntil([&] { return game::SceneManagement::Name() == c.level; }, 2.0f));
        Settle();
        EXPECT_EQ(Errors(), "");
        auto* container = engine::FindObjectOfType<game::EnemyManager>();
        auto* counter = engine::FindObjectOfType<game::EnemyCounter>();
        ASSERT_NE(container, nullptr);
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(Inside<game::SpiderbotController>(container), c.spiders);
        EXPECT_EQ(Inside<game::TankDamaged>(container), c.tanks);
        EXPECT_EQ(Inside<game::FlyingObjectDamaged>(container), c.drones);
        ASSERT_TRUE(RunUntil(
            [&] {
                ShootEveryEnemy(container);
                return counter->completed;
            },
            30.0f))
            << "enemies left " << container->Children();
    }
}

TEST_F(MissionLevelsScenario, LevelSixEndsThroughItsCinematicAndTheResultFollowsTheVideo) {
    game::EnemyCounter* counter = nullptr;
    ASSERT_TRUE(Clear("Level6", counter));
    log->Clear();  // the helper's hits are logged by enemies without a damage text
    GameObject* cinematic = GameObject::Find("Cinematic");
    ASSERT_NE(cinematic, nullptr) << "the video's object is shown at the level end";
    auto* score = engine::FindObjectOfType<game::PointSystemManager>();
    ASSERT_NE(score, nullptr);
    EXPECT_FALSE(counter->IsInvoking("StartResultScreen")) << "the video, not a timer, leads on";
    RunFor(3.0f);
    EXPECT_FALSE(score->levelEndTriggered);
    RunFor(4.0f);
    EXPECT_TRUE(score->levelEndTriggered) << "the 6 s clip ended and the result started";
    EXPECT_FALSE(cinematic->activeSelf());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
