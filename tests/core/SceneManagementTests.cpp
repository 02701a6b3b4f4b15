/*
 * Covers the rules that read a level and its number out of a scene name, then the same questions
 * asked of the active scene, and finally loading. The name rules are plain functions of a string
 * and run without an engine. The other tests enter a scene through the fixture, which also records
 * the loads made.
 */
#include <gtest/gtest.h>

#include "game/core/SceneManagement.h"
#include "support/SceneFixture.h"

namespace {

using game::SceneManagement;

// Being a level and having a number are separate answers: LevelExt is a level but gives -1. An
// extended level's digit is offset by 6, so LevelExt-3 gives 3 + 6 = 9.
TEST(SceneNameRulesTest, LevelTestAndNumberComeFromSingleCharacters) {
    struct Case {
        const char* name;
        bool level;
        int number;
    } cases[] = {
        // clang-format off
        {"Level4", true, 4},
        {"Level12", true, 1},     // only the first digit counts
        {"LevelExt-3", true, 9},
        {"LevelExt", true, -1},   // no digit where the number belongs, and nothing read past the end
        {"LevelExt-", true, -1},
        {"Menu", false, -1},
        {"Tutorial", false, -1},
        {"LevelSelect", false, -1},
        {"LevelSelect1", false, -1},
        {"UIPointSystem", false, -1},
        {"SniperScene", false, -1},
        {"Level", false, -1},
        {"", false, -1},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SceneManagement::IsLevelName(c.name), c.level);
        EXPECT_EQ(SceneManagement::LevelIndexOf(c.name), c.number);
    }
}

class SceneManagementTest : public testing_support::SceneFixture {};

TEST_F(SceneManagementTest, TestsReadTheActiveScene) {
    Enter("LevelExt-3");
    EXPECT_EQ(SceneManagement::Name(), "LevelExt-3");
    // Index is the scene's place in the scene list and has nothing to do with the level number,
    // which is 9 for the same scene.
    EXPECT_EQ(SceneManagement::Index(), 7);
    EXPECT_TRUE(SceneManagement::IsLevel());
    EXPECT_EQ(SceneManagement::LevelIndex(), 9);
    EXPECT_FALSE(SceneManagement::IsTutorial());
    EXPECT_EQ(SceneManagement::Count(), 10);

    Enter("Tutorial");
    EXPECT_TRUE(SceneManagement::IsTutorial());
    EXPECT_FALSE(SceneManagement::IsLevel());
    EXPECT_EQ(SceneManagement::LevelIndex(), -1);
}

TEST_F(SceneManagementTest, MenuIndexIsMinusOneUntilTheMenuIsLoaded) {
    Enter("LevelSelect");
    EXPECT_EQ(SceneManagement::MenuIndex(), -1);
    // An additive load keeps LevelSelect open. The menu still reports 0 although it was loaded
    // second, so the result isn't its loading order.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu", engine::LoadSceneMode::Additive));
    EXPECT_EQ(SceneManagement::MenuIndex(), 0);
}

TEST_F(SceneManagementTest, LoadsTakeEffectAtTheEndOfTheFrame) {
    Enter("Menu");
    SceneManagement::Load("Credits");
    // Load only files a request, so code after it in the same frame still runs in the old scene.
    EXPECT_EQ(SceneManagement::Name(), "Menu");
    Step();
    EXPECT_EQ(SceneManagement::Name(), "Credits");

    auto op = SceneManagement::LoadAsync(6);
    ASSERT_TRUE(op);
    // The limit of ten frames turns a load that never finishes into a failed check below instead
    // of an endless loop.
    for (int i = 0; i < 10 && !op->isDone; ++i) Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManagement::Name(), "Level4");
    EXPECT_EQ(loads, (std::vector<std::string>{"Credits", "Level4"}));
}

}  // namespace
