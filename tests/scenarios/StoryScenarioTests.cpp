// The story on the first map, by clicks where its buttons are drawn: the map's story button shows
// the comic pages panel by panel with their captions; watched to the end, or skipped at once, the
// show leads into level 1 behind the loading overlay.
#include <gtest/gtest.h>

#include <string>

#include "MissionFixture.h"
#include "engine/input/Screen.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game/core/SceneManagement.h"
#include "game/flow/ComicController.h"
#include "support/WidgetClicks.h"

namespace {

using engine::GameObject;

class StoryScenario : public testing_support::MissionFixture {
protected:
    ~StoryScenario() override { engine::Screen::SetResolution(1920, 1080); }
    bool OpenMap() {
        engine::SceneManager::LoadScene("LevelSelect");
        if (!RunUntil([] { return game::SceneManagement::Name() == "LevelSelect"; }, 2.0f)) return false;
        // The loading overlay of the last scene change fades out before the map takes clicks.
        return RunUntil([] { return bool(testing_support::Reachable(GameObject::Find("StoryButton"))); }, 5.0f);
    }
    static int PanelsShown(GameObject* comics) {
        int n = 0;
        for (int page = 1; page <= 2; ++page)
            if (engine::Transform* p = comics->transform()->Find("Page" + std::to_string(page)))
                for (engine::Transform* panel : p->Children()) n += panel->gameObject()->activeInHierarchy() ? 1 : 0;
        return n;
    }
};

TEST_F(StoryScenario, TheMapsStoryShowsItsPanelsAndLeadsIntoLevelOneWatchedOrSkipped) {
    struct Case {
        const char* what;
        int width;
        bool skip;
    } cases[] = {{"watched at 1920x1080", 1920, false}, {"skipped at 2400x1080", 2400, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Screen::SetResolution(c.width, 1080);
        ASSERT_TRUE(OpenMap());
        auto* show = engine::FindObjectOfType<game::ComicController>(true);
        ASSERT_NE(show, nullptr);
        GameObject* comics = show->gameObject();
        EXPECT_FALSE(comics->activeInHierarchy()) << "the story waits for its button";
        ASSERT_TRUE(testing_support::ClickWidget(*engine, "StoryButton"));
        ASSERT_TRUE(comics->activeInHierarchy());
        RunFor(1.0f);
        EXPECT_EQ(PanelsShown(comics), 1) << "the first panel after 0.3 s, the next 1.5 s later";
        auto* caption = comics->transform()->Find("Caption1")->GetComponentInChildren<engine::Text>();
        ASSERT_NE(caption, nullptr);
        EXPECT_FALSE(caption->text.empty());
        if (c.skip) {
            ASSERT_TRUE(testing_support::ClickWidget(*engine, "Skip"));
            EXPECT_FALSE(comics->activeInHierarchy()) << "the skip ends the show at once";
        } else {
            RunFor(3.0f);
            EXPECT_EQ(PanelsShown(comics), 3) << "the first page's three panels";
        }
        ASSERT_TRUE(RunUntil([] { return game::SceneManagement::Name() == "Level1"; }, 15.0f))
            << "the show ends in level 1";
    }
}

}  // namespace
