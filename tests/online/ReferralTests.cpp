/*
 * Checks the referral code flow, the rewarded links and the invitation locks. ReferralTest puts
 * the referral component beside the controller on one object, and SetUp returns once the inventory
 * has been read and the redeem button is unlocked. A redeemed code or a followed link is booked by
 * the server, and the result comes back as the controller's Totalsats. Links also leave a mark in
 * the preferences under their own address, so the tests compare what the device remembers with
 * what the server remembers. The lock test needs no backend.
 */
#include "BackendFixture.h"
#include "engine/system/Application.h"
#include "engine/system/SystemInfo.h"
#include "game/online/OpenUrl.h"
#include "game/online/ReferralCodeDemo.h"
#include "game/online/ShareManager.h"
#include "platform/sharing/ShareSheet.h"

using namespace online_testing;
using game::ReferralCodeDemo;

namespace {

/// The controller with its referral flow on the same object, logged in.
class ReferralTest : public BackendFixture {
protected:
    // The link is added to the tables before the server starts, and the interface parts are
    // connected before the first Step. A failed ASSERT in here keeps the test body from running,
    // so the tests may rely on the button being unlocked.
    void SetUp() override {
        platform::ShareSheet::Reset();
        platform::backend::Tables tables;
        tables.followLinks.push_back("https://maker.test/follow");
        StartBackend(0, tables);
        controller = MakeController();
        referral = controller->gameObject()->AddComponent<ReferralCodeDemo>();
        group = Make("RedeemGroup");
        referral->redeemGroup = engine::Ref<engine::Transform>(group->transform());
        referral->redeem = engine::Ref<engine::Button>(Make("Redeem")->AddComponent<engine::Button>());
        referral->inputReferralCode = engine::Ref<engine::InputField>(Make("Code")->AddComponent<engine::InputField>());
        referral->myReferralCode = engine::Ref<engine::Text>(Make("Mine")->AddComponent<engine::Text>());
        referral->errorMsg = engine::Ref<engine::Text>(Make("Error")->AddComponent<engine::Text>());
        redeemed = Make("Redeemed");
        redeemed->SetActive(false);
        referral->redeemedReferralPanel = engine::Ref<engine::GameObject>(redeemed);
        Step();
        EXPECT_FALSE(referral->redeem->interactable) << "locked until the inventory is read";
        ASSERT_TRUE(StepUntil([&] { return referral->redeem->interactable; }));
        Settle();
    }

    game::PlayfabGameController* controller = nullptr;
    // Hides the panel that the controller's tests reach under the same name; inside this class,
    // referral is the component.
    ReferralCodeDemo* referral = nullptr;
    engine::GameObject* group = nullptr;
    engine::GameObject* redeemed = nullptr;
};

TEST_F(ReferralTest, AFriendsCodeIsRedeemedOnceAndTheSharedTextCarriesTheOwnCode) {
    EXPECT_TRUE(group->activeSelf());
    EXPECT_FALSE(referral->referralCode.empty());
    EXPECT_EQ(referral->myReferralCode->text, referral->referralCode);

    Make("Share")->AddComponent<game::ShareManager>()->ShareCode();
    ASSERT_EQ(platform::ShareSheet::Shared().size(), 1u);
    const auto text = platform::ShareSheet::Shared()[0].extras.at(platform::ShareSheet::Text);
    // The line break is part of the search, so a code followed by further characters would not
    // match.
    EXPECT_NE(text.find("Referral code: " + referral->myReferralCode->text + "\n"), std::string::npos) << text;
    EXPECT_EQ(engine::Application::clipboardText(), referral->referralCode);

    // Tried first, while the redeem controls are still open. A refusal shows only as text in
    // errorMsg, and the redeemed panel stays hidden.
    referral->inputReferralCode->SetText(referral->referralCode);
    referral->OnRedeemClicked();
    ASSERT_TRUE(StepUntil([&] { return !referral->errorMsg->text.empty(); }));
    EXPECT_FALSE(redeemed->activeSelf()) << "the own code is refused";

    // The friend's account is made directly in the store, without a second client. Its player id
    // serves as the code to redeem.
    const auto other = store->LoginWithCustomId("friend-device", std::string(32, 'f'), true);
    referral->inputReferralCode->SetText(other.playerId);
    referral->OnRedeemClicked();
    ASSERT_TRUE(StepUntil([&] { return redeemed->activeSelf(); }));
    EXPECT_FALSE(group->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return controller->Totalsats == 50; }));
    RunFor(3.5f);
    EXPECT_TRUE(referral->errorMsg->text.empty()) << "messages clear after three seconds";

    // A later session finds the badge and never shows the redeem controls again.
    referral->inventory.clear();
    // Puts the component back to how a session begins, with the controls showing, so that only the
    // inventory read from the server can hide them again.
    referral->wasReferralBageFound = false;
    group->SetActive(true);
    referral->GetInventory();
    ASSERT_TRUE(StepUntil([&] { return referral->wasReferralBageFound; }));
    EXPECT_FALSE(group->activeSelf());
}

TEST_F(ReferralTest, ALinkIsRewardedOnceWhenTheServerBooksTheVisit) {
    struct Case {
        const char* url;
        bool rewarding;
        int visits;
        int points;
    };
    int expected = 0;
    for (const Case c : {Case{"https://maker.test/follow", true, 2, 10}, Case{"https://maker.test/plain", false, 1, 0}}) {
        SCOPED_TRACE(c.url);
        auto* object = Make("Link");
        // Inactive while its fields are set, so the link wakes with its address and reward flag in
        // place and can hide the check mark at that moment.
        object->SetActive(false);
        auto* link = object->AddComponent<game::OpenUrl>();
        link->url = c.url;
        link->isRewarding = c.rewarding;
        auto* check = Make("Check");
        link->checkImage = engine::Ref<engine::GameObject>(check);
        object->SetActive(true);
        EXPECT_FALSE(check->activeSelf());
        // One visit is a click, the loss of focus and the return. The rewarded link is visited
        // twice to show that the second trip pays nothing.
        for (int i = 0; i < c.visits; ++i) {
            link->VisitUrl();
            engine->SetApplicationFocus(false);  // off to the browser
            Settle();
            engine->SetApplicationFocus(true);
            Settle();
        }
        expected += c.points;
        // The wait ends as soon as the total is reached. The Settle after it gives a late second
        // grant time to arrive, so the comparison that follows can catch it. The plain link adds
        // 0, so the total stays at 10.
        ASSERT_TRUE(StepUntil([&] { return controller->Totalsats == expected; }));
        Settle();
        EXPECT_EQ(controller->Totalsats, expected) << "granted once";
        EXPECT_EQ(check->activeSelf(), c.rewarding);
        EXPECT_EQ(engine::Prefs::GetInt(c.url, 0), c.rewarding ? 1 : 0);
    }

    // The device forgot the grant: the server still remembers, and pays nothing twice.
    engine::Prefs::DeleteKey("https://maker.test/follow");
    auto* again = Make("Again")->AddComponent<game::OpenUrl>();
    again->url = "https://maker.test/follow";
    again->isRewarding = true;
    again->VisitUrl();
    // Focus is not given back this time, so the mark below shows that the booking does not wait
    // for the player's return.
    engine->SetApplicationFocus(false);
    Settle();
    EXPECT_EQ(engine::Prefs::GetInt("https://maker.test/follow", 0), 1);
    EXPECT_EQ(controller->Totalsats, 10);
}

using ShareManagerLocks = testing_support::EngineFixture;

TEST_F(ShareManagerLocks, OpenAtTheirThresholds) {
    struct Case {
        int invited;  // -1: never written
        std::vector<bool> open;
        int target;
    };
    // The unwritten case has to come first, because the preference stays set for the later rounds.
    // It acts like 0 invitations: the lock at 0 is open and the target is 3. With 3 invited the
    // second lock opens and the target moves to 10, where it stays once all are open.
    for (const Case& c : {Case{-1, {true, false, false}, 3}, Case{3, {true, true, false}, 10}, Case{10, {true, true, true}, 10}}) {
        SCOPED_TRACE(c.invited);
        if (c.invited >= 0) engine::Prefs::SetInt("TotalInvited", c.invited);
        auto* share = Make("Share")->AddComponent<game::ShareManager>();
        std::vector<engine::GameObject*> locks;
        for (int i = 0; i < 3; ++i) {
            locks.push_back(Make("Lock"));
            share->Locks.push_back(engine::Ref<engine::GameObject>(locks.back()));
        }
        share->RewardSats = {0, 3, 10};
        share->UpdateStatus();
        // An active lock object means closed, hence the negation.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(!locks[i]->activeSelf(), c.open[i]) << i;
        EXPECT_EQ(share->currentTarget, c.target);
    }
}

}  // namespace
