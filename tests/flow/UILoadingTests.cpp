/*
 * Follows a scene change through the loading overlay: the request opens it, the bar fills frame by
 * frame, and the finished load closes it and runs the waiting actions. Each test starts in the
 * menu scene with a locator but no interface root, and calls MakeRoot() if it needs the overlay.
 * Frames are stepped in loops with an upper bound, so an overlay that stays open fails an
 * expectation and does not hang the run. The back key and a second root are checked on the same
 * set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/BackButton.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/PointSystemManager.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"
#include "support/SceneFixture.h"

namespace {

using engine::GameObject;
using game::UILoading;
using game::UIManager;

class UILoadingTest : public testing_support::SceneFixture {
protected:
    UILoadingTest() {
        Make("Locator")->AddComponent<game::Locator>();
        Enter("Menu");
    }

    /// The interface root with its hidden overlay as a child.
    void MakeRoot() {
        GameObject* root = Make("UI");
        ui = root->AddComponent<UIManager>();
        GameObject* overlay = Make("Loading");
        overlay->transform()->SetParent(root->transform());
        // Off before the component is added, so the overlay first wakes when a load opens it.
        overlay->SetActive(false);
        loader = overlay->AddComponent<UILoading>();
        ui->loader = loader;
    }
    bool Showing() const { return loader->gameObject()->activeSelf(); }

    UIManager* ui = nullptr;
    UILoading* loader = nullptr;
};

TEST_F(UILoadingTest, WithoutTheRootTheSceneLoadsPlainly) {
    // With no root there is nothing to hold the action, so the load goes straight through and the
    // action is dropped.
    UIManager::LoadScene("Credits", [] { FAIL() << "never run without the overlay"; });
    for (int i = 0; i < 10 && game::SceneManagement::Name() != "Credits"; ++i) Step();
    EXPECT_EQ(loads, (std::vector<std::string>{"Credits"}));
}

TEST_F(UILoadingTest, TheOverlayShowsUntilTheLoadIsCompleteThenClosesOnce) {
    MakeRoot();
    std::vector<std::string> order;
    loader->onClose.push_back([&] { order.push_back("close"); });
    UIManager::LoadScene("Credits", [&] { order.push_back("loaded"); });
    EXPECT_TRUE(Showing());
    // The open overlay sits on top of the popup stack, and must leave it on closing; the count of
    // 0 further down checks that.
    EXPECT_EQ(game::BackButton::TopPopup(), loader);
    EXPECT_EQ(loader->loadingBar, 0.0f);

    float highest = 0;
    for (int i = 0; i < 100 && Showing(); ++i) {
        Step();
        if (Showing()) {
            if (loads.empty()) {
                EXPECT_LT(loader->loadingBar, 100.0f) << "full only once the scene is in";
            }
            // Taken only while the overlay is visible, so the bar has to show 100 for at least one
            // frame before it closes.
            highest = std::max(highest, loader->loadingBar);
        }
    }
    EXPECT_FALSE(Showing());
    EXPECT_EQ(highest, 100.0f);
    EXPECT_EQ(loader->loadingLabel, "Loading 100%");
    // The overlay's own close actions run before the action given with the request.
    EXPECT_EQ(order, (std::vector<std::string>{"close", "loaded"}));
    EXPECT_EQ(game::BackButton::Count(), 0);
    EXPECT_EQ(loads, (std::vector<std::string>{"Credits"}));
    Step(5);
    EXPECT_EQ(order.size(), 2u) << "each action runs once";
}

TEST_F(UILoadingTest, ASecondRequestRestartsTheBarAndBothActionsRun) {
    MakeRoot();
    int first = 0, second = 0;
    UIManager::LoadScene("Credits", [&] { ++first; });
    Step(10);
    // The second request must not discard the first action: both counters end at 1, though the bar
    // starts again from 0 and LevelSelect is the scene that remains.
    UIManager::LoadScene("LevelSelect", [&] { ++second; });
    EXPECT_EQ(loader->loadingBar, 0.0f);
    for (int i = 0; i < 100 && Showing(); ++i) Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(game::SceneManagement::Name(), "LevelSelect");
}

TEST_F(UILoadingTest, StoppedTimeDoesNotHoldTheBar) {
    // Leaving a paused game (the result screen's home action) must not leave the overlay stuck.
    MakeRoot();
    // At scale 0 the scaled frame time is zero, so a bar driven by it would never move and the
    // loop would run out.
    engine::Time::SetTimeScale(0.0f);
    UIManager::LoadScene("Credits");
    for (int i = 0; i < 100 && Showing(); ++i) Step();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(loads, (std::vector<std::string>{"Credits"}));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UILoadingTest, ARefusedLoadClosesTheOverlayWithoutItsActions) {
    MakeRoot();
    bool loaded = false, closed = false;
    // A refused load still runs the close actions; only the action that waits for the scene is
    // left out.
    loader->onClose.push_back([&] { closed = true; });
    UIManager::LoadScene("NoSuchScene", [&] { loaded = true; });
    Step(3);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(closed);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log->Contains("the scene could not be loaded"));
}

TEST_F(UILoadingTest, TheBackKeyLeavesByScene) {
    // For Level4 the score keeper's level picks the map, not the scene name: level 6 leads to
    // LevelSelect1 and level 5 to LevelSelect. Without a keeper it falls back to LevelSelect and
    // logs a note. An empty list means the key loads nothing.
    struct Case {
        const char* scene;
        int scoredLevel;  // 0: no score keeper
        std::vector<std::string> loads;
    } cases[] = {
        {"Level4", 6, {"LevelSelect1"}},
        {"Level4", 5, {"LevelSelect"}},
        {"Level4", 0, {"LevelSelect"}},
        {"Tutorial", 0, {"Menu"}},
        {"LevelSelect", 0, {"Menu"}},
        {"LevelSelect1", 0, {}},
        {"Menu", 0, {}},
    };
    MakeRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.scoredLevel));
        Enter(c.scene);
        log->Clear();
        if (c.scoredLevel)
            Make("Score")->AddComponent<game::PointSystemManager>()->currentLevel = c.scoredLevel;
        // Called directly in place of a key press; the overlay is closed at this point, so the
        // call leaves the scene instead of closing a popup.
        loader->RemovePopup();
        Step();
        EXPECT_EQ(loads, c.loads);
        if (std::string(c.scene) == "Level4" && !c.scoredLevel) {
            EXPECT_TRUE(log->Contains("Level index not found", engine::LogLevel::Info));
        }
    }
}

TEST_F(UILoadingTest, ALaterRootRemovesItself) {
    MakeRoot();
    GameObject* second = Make("UI copy");
    second->AddComponent<UIManager>();
    // No frame is stepped in between: the copy is gone as soon as its component has been added,
    // and the first root keeps both the instance and the locator entry.
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(UIManager::instance.get(), ui);
    EXPECT_EQ(game::Locator::Get<UIManager>(), ui);
}

}  // namespace
