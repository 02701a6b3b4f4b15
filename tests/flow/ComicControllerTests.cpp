/*
 * Runs a comic slide show on simulated time, checks which pages and panels are on at chosen
 * moments, and then checks that the end of the show loads the first level. The fixture builds the
 * comic switched off; a test switches it on, which hides the pages and writes the caption, and
 * from there the passing frames drive the show. The load goes through the interface root's loader,
 * so a test that skips Root() sees the show end with no load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "flow/TutorialRig.h"
#include "game/flow/ComicController.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"

namespace {

/// A comic of two pages: the first with two panels, the second with none; one caption.
class ComicTest : public testing_support::FlowScenesFixture {
protected:
    ComicTest() {
        Enter("Tutorial");
        comic = Make("Comics");
        // Kept across the load it starts, so the test can see how it was left.
        engine::Object::DontDestroyOnLoad(comic);
        // Off before the controller is added, so its fields, pages and caption are in place when
        // the first switch-on runs it.
        comic->SetActive(false);
        controller = comic->AddComponent<game::ComicController>();
        controller->m_TimeBetweenSlides = 1.0f;
        page1 = Child(comic, "Page1");
        panels = {Child(page1, "Panel1", false), Child(page1, "Panel2", false)};
        page2 = Child(comic, "Page2");
        engine::GameObject* caption = Child(comic, "Caption");
        captionText = Child(caption, "Text")->AddComponent<engine::Text>();
        controller->m_Comics = {caption};
        controller->texts = {"It began at the border."};
        controller->m_ComicImages = {page1, page2};
    }
    /// The interface root with its loading overlay.
    void Root() {
        engine::GameObject* root = Make("UI");
        auto* ui = root->AddComponent<game::UIManager>();
        engine::GameObject* overlay = Child(root, "Loading", false);
        ui->loader = overlay->AddComponent<game::UILoading>();
    }

    engine::GameObject* comic = nullptr;
    game::ComicController* controller = nullptr;
    engine::GameObject *page1 = nullptr, *page2 = nullptr;
    std::vector<engine::GameObject*> panels;
    engine::Text* captionText = nullptr;
};

TEST_F(ComicTest, PagesShowPanelByPanelAndThenLevelOneLoads) {
    Root();
    comic->SetActive(true);
    EXPECT_FALSE(page1->activeSelf());
    EXPECT_FALSE(page2->activeSelf());
    EXPECT_EQ(captionText->text, "It began at the border.");
    struct Moment {
        float at;
        bool page1, panel1, panel2, page2;
    };
    // Times count from the switch-on, and the samples stand in pairs around a change: panel 1
    // comes between 0.2 and 0.4 s, panel 2 between 1.2 and 1.4 s, page 2 between 3.7 and 3.9 s.
    const Moment moments[] = {
        {0.2f, false, false, false, false}, {0.4f, true, true, false, false},
        {1.2f, true, true, false, false},   {1.4f, true, true, true, false},
        {3.7f, true, true, true, false},    {3.9f, true, true, true, true},
    };
    float now = 0.0f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        RunFor(m.at - now);
        now = m.at;
        EXPECT_EQ(page1->activeSelf(), m.page1);
        EXPECT_EQ(panels[0]->activeSelf(), m.panel1);
        EXPECT_EQ(panels[1]->activeSelf(), m.panel2);
        EXPECT_EQ(page2->activeSelf(), m.page2);
    }
    // The empty page stays 0.5 s plus 1 s, then the show ends.
    RunFor(1.3f);
    EXPECT_TRUE(comic->activeSelf());
    // The last sample was at 3.9 s, so the comic is still on at 5.2 s and must be off by 5.5 s.
    RunFor(0.3f);
    EXPECT_FALSE(comic->activeSelf());
    EXPECT_FALSE(panels[0]->activeSelf());
    EXPECT_FALSE(panels[1]->activeSelf());
    // The limit of 100 frames turns a load that does not come into a failed comparison instead of
    // an endless loop.
    for (int i = 0; i < 100 && loads.empty(); ++i) Step();
    EXPECT_EQ(loads, std::vector<std::string>{"Level1"});
}

TEST_F(ComicTest, WithoutTheInterfaceRootTheShowEndsWithoutALoad) {
    comic->SetActive(true);
    RunFor(6.0f);
    EXPECT_FALSE(comic->activeSelf());
    RunFor(1.0f);
    EXPECT_TRUE(loads.empty());
}

}  // namespace
