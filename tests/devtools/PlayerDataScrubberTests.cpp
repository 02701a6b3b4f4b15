#include <gtest/gtest.h>

#include <string>

#include "devtools/DevLogServer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/devtools/AIPlayerRemoteLog.h"
#include "game/devtools/PlayerDataScrubber.h"
#include "game/online/PlayfabGameController.h"

namespace {

using game::PlayerDataScrubber;
using game::PlayerFacts;

TEST(PlayerDataScrubberTest, MasksTheNameAnywhereAndBalancesAsWholeNumbers) {
    const PlayerFacts facts{"Zed", {"1250", "12", "3.5"}};
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case& c : {
             Case{"Zed died", "[player] died"},
             Case{"player ZED and zedd", "player [player] and [player]d"},
             Case{"balance 1250.", "balance [balance]."},
             Case{"ammo 12.5 of 120", "ammo 12.5 of 120"},
             Case{"tokens 3.5, sats 12", "tokens [balance], sats [balance]"},
             Case{"x1250y", "x[balance]y"},
             Case{"nothing private", "nothing private"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlayerDataScrubber::Scrub(c.text, facts), c.expected);
    }
    EXPECT_EQ(PlayerDataScrubber::Scrub("0 kills", PlayerFacts{}), "0 kills");
}

class ScrubbedRemoteLogTest : public devtools_testing::DevToolsFixture {};

TEST_F(ScrubbedRemoteLogTest, TheRemoteLogNeverCarriesTheLivePlayersNameOrBalances) {
    // An inactive holder: the controller's own start-up (the backend login) never runs.
    auto* holder = Make("Backend");
    holder->SetActive(false);
    auto* backend = holder->AddComponent<game::PlayfabGameController>();
    auto* field = Make("Name")->AddComponent<engine::InputField>();
    field->SetText("Marla");
    backend->UserNameField = field;
    backend->Totalsats = 4321;
    backend->TotalTavro = 17.25f;
    game::PlayfabGameController::Instance = engine::Ref<game::PlayfabGameController>(backend);

    game::AIPlayerRemoteLog remote;
    remote.writeLog("Marla has 4321 sats and 17.25 tokens", true);
    remote.OnQuit();
    game::PlayfabGameController::Instance = {};

    const auto appends = server.HitsTo("/Zelvix/PlayerAI/WriteLog.php");
    ASSERT_EQ(appends.size(), 1u);
    EXPECT_EQ(appends[0].fields.at("action"), "[player] has [balance] sats and [balance] tokens\n<br>");
}

}  // namespace
