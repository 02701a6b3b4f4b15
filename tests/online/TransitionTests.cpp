/*
 * Runs the hand-over components in a stepped engine while a handler chosen by the test stands in
 * for the plug-in. Tests create components, let a Step run their start code, then act on them and
 * read back the recorded plug-in calls, the stored preference or which canvases are active. The
 * handler and the call record are static, so the fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Application.h"
#include "game/core/Locator.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/UIManager.h"
#include "game/online/EtherBlock.h"
#include "game/online/ServiceTypes.h"
#include "game/online/TransitionAnimationsManager.h"
#include "game/online/TransitionAnimationsManager2.h"
#include "game/online/TransitionSaveSystem.h"
#include "platform/android/TransitionPlugin.h"
#include "support/EngineFixture.h"

namespace {

using platform::TransitionPlugin;

class TransitionTest : public testing_support::EngineFixture {
protected:
    TransitionTest() {
        game::RegisterServiceTypes(engine::TypeRegistry::Instance());
        TransitionPlugin::Install({});
        TransitionPlugin::ClearCalls();
    }
    ~TransitionTest() override {
        TransitionPlugin::Install({});
        TransitionPlugin::ClearCalls();
    }
    // Keeps just the operation names in call order, so a test can compare the whole sequence in
    // one expectation and look at arguments separately.
    std::vector<std::string> Operations() const {
        std::vector<std::string> out;
        for (auto& c : TransitionPlugin::Calls()) out.push_back(c.operation);
        return out;
    }
};

TEST_F(TransitionTest, AFailingPluginCallIsLoggedAndSkippedAndNothingIsStored) {
    struct Case {
        const char* name;
        TransitionPlugin::Handler plugin;
        // Kept apart from the value because GetInt gives 0 both for a missing key and for a stored
        // 0. Only HasKey tells "no answer came" from "the answer was no".
        bool stored;
        int finished;
    };
    const Case cases[] = {
        {"no plug-in off Android", {}, false, 0},
        {"the plug-in throws",
         [](const std::string&, const std::vector<std::string>&) -> bool {
             throw std::runtime_error("class not found");
         },
         false, 0},
        {"the plug-in says no", [](const std::string&, const std::vector<std::string>&) { return false; },
         true, 0},
        {"the plug-in says yes", [](const std::string&, const std::vector<std::string>&) { return true; },
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preferences outlive one pass of the loop. Without this, the key stored by the "says no"
        // case would satisfy HasKey in the next case even if nothing were written there.
        engine::Prefs::DeleteKey("TransitionFinished");
        TransitionPlugin::Install(c.plugin);
        TransitionPlugin::ClearCalls();
        auto* bridge = Make("Bridge")->AddComponent<game::TransitionSaveSystem>();
        // The bridge registers the game when it starts, so this Step has to come before the direct
        // calls for InsertGame to be first in the record.
        Step();
        bridge->Level6Finished();
        bridge->SaveFinishedGame(2000, 333, "gold");
        // The record is the same in all four cases: a call is noted even when no handler is
        // installed or the handler throws, and a failure does not stop the calls after it.
        EXPECT_EQ(Operations(),
                  (std::vector<std::string>{"InsertGame", "Level6Finished", "SaveFinishedGame"}));
        const auto& save = TransitionPlugin::Calls().back();
        // Numbers reach the plug-in as text, after the application identifier.
        EXPECT_EQ(save.args,
                  (std::vector<std::string>{engine::Application::identifier(), "2000", "333", "gold"}));
        EXPECT_EQ(engine::Prefs::HasKey("TransitionFinished"), c.stored);
        EXPECT_EQ(engine::Prefs::GetInt("TransitionFinished"), c.finished);
        // The bridge must be gone before the next pass makes its own, since a second live copy
        // removes itself.
        engine::Object::Destroy(bridge->gameObject());
        Step();
    }
}

TEST_F(TransitionTest, EveryBridgeStartRegistersTheGameAlsoACopyThatRemovesItself) {
    auto* first = Make("Bridge")->AddComponent<game::TransitionSaveSystem>();
    Step();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> second(
        Make("Bridge (2)")->AddComponent<game::TransitionSaveSystem>()->gameObject());
    Step(2);
    EXPECT_EQ(game::TransitionSaveSystem::instance.get(), first);
    EXPECT_FALSE(second);
    // Two entries, because the duplicate still registers the game before it disappears.
    EXPECT_EQ(Operations(), (std::vector<std::string>{"InsertGame", "InsertGame"}));
}

TEST_F(TransitionTest, RewardsAndTheCountdownReadAsTheScreenShowsThem) {
    using M = game::TransitionAnimationsManager;
    struct Medals {
        int cubes, divider, medals;
    };
    // The division drops the remainder, so 1000 / 3 gives 333 and 7 / 3 gives 2. A divider of 0
    // gives 0 medals.
    for (Medals m : {Medals{1000, 3, 333}, {7, 3, 2}, {1000, 0, 0}})
        EXPECT_EQ(M::MedalsFor(m.cubes, m.divider), m.medals);
    // Minutes and seconds are not padded: 125 is 2 * 60 + 5 and reads "2:5".
    for (auto [seconds, text] : {std::pair{125, "2:5"}, {61, "1:1"}, {60, "1:0"}, {59, "0:59"}, {0, "0:0"}})
        EXPECT_EQ(M::Clock(seconds), text);
}

TEST_F(TransitionTest, ATappedBlockOpensTheScreenOnceAndTheWaitDoesNotFireAgain) {
    auto* screens = Make("Screens")->AddComponent<game::TransitionAnimationsManager2>();
    screens->parentCanvas = Make("Level canvas");
    screens->transitionCanvas = Make("Hand-over canvas");
    screens->transitionCanvas->SetActive(false);
    auto* block = Make("Ether")->AddComponent<game::EtherBlock>();
    block->transitionAnimations = screens;
    // The automatic wait would end at about 3.0 s. The tap comes at 1.0 s and the screen is
    // expected between 2.4 s and 2.6 s, so it is the tap that opens it.
    block->timeToWaitForRewards = 3.0f;
    Step();
    RunFor(1.0f);
    block->Burst();  // the tap
    RunFor(1.4f);
    EXPECT_FALSE(screens->transitionCanvas->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(screens->transitionCanvas->activeSelf());
    EXPECT_FALSE(screens->parentCanvas->activeSelf());
    EXPECT_FALSE(block->gameObject()->activeSelf());
    // No waiting routine is left that could open the screen a second time.
    EXPECT_EQ(block->RunningRoutines("AutomaticRewards"), 0);
}

TEST_F(TransitionTest, TheHandOverScreensHideTheDailyPowerUpOfferWhenTheyStart) {
    game::RegisterFlowTypes(engine::TypeRegistry::Instance());
    Make("Locator")->AddComponent<game::Locator>();
    engine::GameObject* root = Make("UI");
    // The root stays inactive until the offer is assigned, so the manager is first activated with
    // its canvas field already set.
    root->SetActive(false);
    auto* ui = root->AddComponent<game::UIManager>();
    engine::GameObject* offer = Make("PowerUpCanvas");
    ui->m_PowerUpCanvas = offer;
    root->SetActive(true);
    Make("Screens")->AddComponent<game::TransitionAnimationsManager2>();
    // Adding the component is not enough to hide the offer; that happens during the Step.
    EXPECT_TRUE(offer->activeSelf());
    Step();
    EXPECT_FALSE(offer->activeSelf());
}

}  // namespace
