// The level-select maps: unlocks, the unlock animation, stars, the map the game returns to and the
// zoom at the map's start.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game/flow/FlowTypes.h"
#include "game/screens/LevelSelected.h"
#include "game/screens/LevelSelectionManager.h"
#include "game/screens/NewLevelSelectManager.h"
#include "support/EngineFixture.h"
#include "support/TempScenes.h"

namespace {

using engine::GameObject;
using game::NewLevelSelectManager;

// On the first map the entry is the last level minus 1, so 2 gives 1 and 5 gives 4, and a fresh
// save at 0 plays entry 0. On the second it is the last level minus 7, so 11 gives 4. Level 12 has
// entry 11 to itself until the game is finished; -1 means that nothing plays.
TEST(UnlockAnimation, OneEntryPlaysByTheLastUnlockedLevel) {
    struct Case {
        bool second;
        int last;
        bool finished;
        int entry;
    } cases[] = {
        {false, 0, false, 0}, {false, 2, false, 1}, {false, 5, false, 4}, {false, 1, false, -1},
        {false, 6, false, -1}, {true, 0, false, -1}, {true, 7, false, 0}, {true, 11, false, 4},
        {true, 12, false, 11}, {true, 12, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.second) + " " + std::to_string(c.last) + " " + std::to_string(c.finished));
        EXPECT_EQ(NewLevelSelectManager::UnlockAnimationIndex(c.second, c.last, c.finished), c.entry);
    }
}

/// A map with six platforms of three stars each and twelve unlock animations.
class MapTest : public testing_support::EngineFixture {
protected:
    MapTest() : scenes({"LevelSelect", "LevelSelect1"}) { game::RegisterFlowTypes(engine::TypeRegistry::Instance()); }
    // The root stays inactive until every list is filled, because the map reads them when it
    // starts. Prefs must therefore be set before Build, as later changes come after that first
    // read.
    void Build(bool second) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(second ? "LevelSelect1" : "LevelSelect"));
        GameObject* root = Make("Map");
        root->SetActive(false);
        map = root->AddComponent<NewLevelSelectManager>();
        auto* zoom = root->AddComponent<game::LevelSelectionManager>();
        map->isSecondLevelSelect = second;
        // Two separate sprites with the same rectangle: Earned tells them apart by identity, not
        // by looks.
        empty = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8));
        earned = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8));
        map->starsSprites = {empty, earned};
        for (int p = 1; p <= 6; ++p) {
            auto* platform = Make("Platform")->AddComponent<game::LevelSelected>();
            platform->level = p;
            platform->isLocked = p > 1 || second;  // level 1 is open by scene data
            map->levelsInScene.push_back(platform);
            zoom->levelSelectedList.push_back(platform);
            auto& stars = *Stars(p);
            for (int k = 0; k < 3; ++k) stars.push_back(Make("Star")->AddComponent<engine::Image>());
        }
        for (int i = 0; i < 12; ++i) {
            GameObject* animation = Make("Unlock");
            animation->SetActive(false);
            map->unlockedAnimations.push_back(animation);
        }
        root->SetActive(true);
        Step();
    }
    // Returns the map's own list for platform p, counted from 1, so Build fills the real lists
    // through it.
    std::vector<engine::Ref<engine::Image>>* Stars(int p) {
        std::vector<engine::Ref<engine::Image>>* all[] = {&map->starsLevel1, &map->starsLevel2, &map->starsLevel3,
                                                         &map->starsLevel4, &map->starsLevel5, &map->starsLevel6};
        return all[p - 1];
    }
    int Earned(int p) {
        int n = 0;
        for (auto& star : *Stars(p)) n += star->sprite == earned ? 1 : 0;
        return n;
    }
    // Gives the first active animation, or -1 if none is active.
    int Playing() {
        for (size_t i = 0; i < map->unlockedAnimations.size(); ++i)
            if (map->unlockedAnimations[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    // Starts at 2 because level 1 needs no stored unlock.
    void Unlock(int upTo) {
        for (int n = 2; n <= upTo; ++n) engine::Prefs::SetInt("levelUnlocked" + std::to_string(n), 1);
    }

    testing_support::TempScenes scenes;
    NewLevelSelectManager* map = nullptr;
    engine::Ref<engine::Sprite> empty, earned;
};

TEST_F(MapTest, AFreshSaveOpensLevelOneOnlyAndLeavesTheReturnMapUnwritten) {
    Build(false);
    EXPECT_FALSE(map->levelsInScene[0]->GetState());
    EXPECT_TRUE(map->levelsInScene[1]->GetState());
    EXPECT_EQ(Playing(), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("lastUnlockedLevel"));
    EXPECT_EQ(engine::Prefs::GetInt("GameFinished", -1), 0) << "created with the save data";
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(Earned(p), 0);
    // The zoom target is applied a moment after the start, so the selected platform is read only
    // after this wait.
    RunFor(0.2f);
    EXPECT_EQ(map->level, 1) << "a missing zoom target selects platform 1";
}

// Level 9 belongs to the second map. Opening the first map must not lower the stored 9 to one of
// its own levels.
TEST_F(MapTest, TheFirstMapNeverSendsTheGameBackOnceLaterLevelsAreOpen) {
    Unlock(9);
    engine::Prefs::SetInt("lastUnlockedLevel", 9);
    Build(false);
    EXPECT_EQ(engine::Prefs::GetInt("lastUnlockedLevel"), 9);
    EXPECT_EQ(Playing(), -1) << "all six open: no animation";
}

// Platform p stands for level p + 6 here, so level 8 is platform 2 and a zoom target of 8 selects
// 2. The 3 stars stored for level 2 are there to catch a map that reads by platform number:
// Earned(2) would then be 3, not 2.
TEST_F(MapTest, TheSecondMapReadsItsOwnLevelsStarsAndZoom) {
    Unlock(8);
    engine::Prefs::SetInt("levelStars8", 2);
    engine::Prefs::SetInt("levelStars2", 3);
    engine::Prefs::SetInt("levelStars7", 5);
    engine::Prefs::SetInt("LevelToZoom", 8);
    Build(true);
    EXPECT_EQ(engine::Prefs::GetInt("lastUnlockedLevel"), 8);
    EXPECT_EQ(Playing(), 1);
    EXPECT_EQ(Earned(2), 2) << "level 8 is platform 2 here";
    EXPECT_EQ(Earned(1), 0) << "a stored 5 is no star count";
    EXPECT_FALSE(map->levelsInScene[1]->GetState());
    // Platform 3 is level 9, the first one that Unlock(8) leaves closed.
    EXPECT_TRUE(map->levelsInScene[2]->GetState());
    RunFor(0.2f);
    EXPECT_EQ(map->level, 2);
    EXPECT_TRUE(map->isSecondScreen);
}

// Selection wraps at both ends: one back from 1 is 6, and one on from 6 is 1. On a fresh save
// platform 3 is locked, so starting it logs a single error and no start routine runs.
TEST_F(MapTest, PlatformsCycleAndALockedPlatformCannotBeStarted) {
    Build(false);
    RunFor(0.2f);
    map->PreviousLevel();
    EXPECT_EQ(map->level, 6);
    map->NextLevel();
    EXPECT_EQ(map->level, 1);
    map->SetLevel(3, false);
    map->StartLevel();
    EXPECT_EQ(map->RunningRoutines("WaitAndStartLevel"), 0);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
}

}  // namespace
