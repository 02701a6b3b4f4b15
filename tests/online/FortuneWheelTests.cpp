/*
 * Spins the fortune wheel with and without a backend and checks that the piece it lands on, the
 * popup's text and the sats paid agree. Spin takes the sector directly, while TurnWheel waits for
 * the server to choose it and starts turning afterwards. Backend tests therefore log a controller
 * in, build the wheel and step until isStarted before they let it run out. Claims are booked by
 * the server, so totals are read after Settle. The profile strip and the physics-driven roulette
 * are tested apart from that path.
 */
#include "BackendFixture.h"
#include "AdsFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/online/FortuneWheel/GameController.h"
#include "game/online/Roulette.h"

using namespace online_testing;
using game::FortuneWheel::GameController;
using game::FortuneWheel::PieceFeatures;
using game::FortuneWheel::RewardEnum;

namespace {

/// A wheel whose scene pieces are not the server's: every one a Money piece of 999.
class FortuneWheelTest : public BackendFixture {
protected:
    GameController* MakeWheel() {
        auto* object = Make("Wheel");
        // Kept inactive while the pieces and references are filled in, so the component does not
        // wake up to a half-built wheel.
        object->SetActive(false);
        auto* wheel = object->AddComponent<GameController>();
        for (int i = 0; i < 8; ++i) wheel->PiecesOfWheel.push_back(PieceFeatures{RewardEnum::Money, 999, 10});
        popupText = Make("PopupText")->AddComponent<engine::Text>();
        wheel->rewardTextPopup = engine::Ref<engine::Text>(popupText);
        wheel->wheelParent = engine::Ref<engine::GameObject>(Make("WheelParent"));
        popup = Make("Popup");
        popup->SetActive(false);
        wheel->popupPanel = engine::Ref<engine::GameObject>(popup);
        button = Make("Spin")->AddComponent<engine::Button>();
        wheel->turnButton = engine::Ref<engine::Button>(button);
        object->SetActive(true);
        return wheel;
    }
    engine::GameObject* popup = nullptr;
    engine::Button* button = nullptr;
    engine::Text* popupText = nullptr;
};

TEST_F(FortuneWheelTest, EverySectorLandsOnItsOwnPiece) {
    auto* wheel = MakeWheel();
    for (int sector = 0; sector < 8; ++sector) {
        SCOPED_TRACE(sector);
        // The second argument cycles through 5, 6 and 7, so the landing is shown to depend on the
        // sector and not on it.
        wheel->Spin(sector, 5 + sector % 3);
        Step(260);  // 5 s of fixed steps and the popup's delay
        EXPECT_FALSE(wheel->isStarted);
        EXPECT_EQ(wheel->rewardIndex, sector);
        EXPECT_TRUE(popup->activeSelf());
        wheel->ClaimReward();
    }
    // Eight pieces take 45 degrees each. An angle of -44 is one degree off a multiple of that and
    // gives -1, not the nearest piece.
    EXPECT_EQ(GameController::PieceForAngle(-44), -1);
}

TEST_F(FortuneWheelTest, ThePopupShowsWhatTheServerPays) {
    platform::backend::Tables tables;
    // Exactly as many spins as the loop below makes, so the turn after it is the first to be
    // refused.
    tables.wheelSpinsPerDay = 30;
    StartBackend(0, tables);
    auto* controller = MakeController();
    ASSERT_TRUE(StepUntil([&] { return controller->loggedIn(); }));
    Settle();
    auto* wheel = MakeWheel();
    Settle();
    // Without this the checks below could run on the scene's own pieces of 999.
    ASSERT_TRUE(wheel->hasServerTable());
    for (std::size_t i = 0; i < tables.wheel.size(); ++i) {
        EXPECT_EQ(wheel->PiecesOfWheel[i].rewardAmount, tables.wheel[i].amount) << "piece " << i << " is the server's";
    }
    // Holds the total before the spin and is moved on after every claim, so the difference is what
    // that single spin paid.
    int before = controller->Totalsats, moneyShown = 0;
    for (int spin = 0; spin < 30; ++spin) {
        SCOPED_TRACE(spin);
        wheel->TurnWheel();
        EXPECT_FALSE(button->interactable) << "no second spin while one is pending";
        // The wheel starts once the server's reply has come, which takes a varying number of
        // frames.
        ASSERT_TRUE(StepUntil([&] { return wheel->isStarted; }));
        // 260 frames of 0.02 s make 5.2 s, enough for the turn and the popup's delay.
        Step(260);
        ASSERT_FALSE(wheel->isStarted);
        const auto& piece = wheel->PiecesOfWheel[static_cast<std::size_t>(wheel->rewardIndex)];
        const bool money = piece.rewardCategory == RewardEnum::Money;
        const std::string offered = popupText->text;
        wheel->ClaimReward();
        wheel->ClaimReward();  // a second tap pays nothing more
        Settle();
        const int paid = controller->Totalsats - before;
        before = controller->Totalsats;
        // Holds for pieces of other categories too; those show their amount but add no sats.
        EXPECT_EQ(offered, std::to_string(piece.rewardAmount));
        if (money) {
            ++moneyShown;
            EXPECT_EQ(offered, std::to_string(paid)) << "the popup offered what the server paid";
        } else {
            EXPECT_EQ(paid, 0);
        }
    }
    // If no spin had landed on money, the comparison of offer and payment would never have run.
    EXPECT_GT(moneyShown, 0);
    // The day's 30 spins are used up, so the server turns this one down and the wheel must not
    // start.
    wheel->TurnWheel();
    Settle();
    EXPECT_TRUE(button->interactable) << "a refused spin gives the button back";
    EXPECT_FALSE(wheel->isStarted);
}

TEST_F(FortuneWheelTest, TheAdClaimPaysOnlyWhenTheAdPaysItsReward) {
    testing_support::ScopedAds ads;
    platform::backend::Tables tables;
    for (auto& piece : tables.wheel) piece = {"Money", 7, piece.chance};  // every landing pays 7
    StartBackend(0, tables);
    auto* controller = MakeController();
    ASSERT_TRUE(StepUntil([&] { return controller->loggedIn(); }));
    auto* manager = testing_support::ScopedAds::Start();
    ASSERT_TRUE(StepUntil([&] { return manager->IsRewardedAdReady(); }));
    auto* wheel = MakeWheel();
    for (auto& piece : wheel->PiecesOfWheel) piece.rewardCategory = RewardEnum::Money;
    wheel->TurnWheel();
    ASSERT_TRUE(StepUntil([&] { return wheel->isStarted; }));
    Step(260);
    ASSERT_TRUE(popup->activeSelf());
    using platform::AdEnding;
    struct Case {
        AdEnding ending;
        int sats;
    };
    // One landing serves the three rows, and the expected values are totals, not gains. The two
    // failed ads leave the total at 0 and the reward still open, so the third can pay its 7.
    for (const Case c : {Case{AdEnding::ClosedEarly, 0}, Case{AdEnding::DisplayFailed, 0}, Case{AdEnding::Rewarded, 7}}) {
        SCOPED_TRACE(static_cast<int>(c.ending));
        testing_support::ScopedAds::Rewarded().ending = c.ending;
        // An ad is used up by showing it, so the next row has to wait for another to load.
        ASSERT_TRUE(StepUntil([&] { return manager->IsRewardedAdReady(); }));
        wheel->CallRewardedAd();
        ASSERT_TRUE(StepUntil([&] { return !manager->IsRewardedAdShowing(); }));
        Settle();
        EXPECT_EQ(controller->Totalsats, c.sats);
    }
    // The popup closes with the claim that was paid.
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(FortuneWheelTest, TheProfileStripShowsTheWheelsCategoriesByName) {
    auto* wheel = MakeWheel();
    using Profile = game::FortuneWheel::UIProfileController;
    // The index matters as well as the category: None sits at 1, the place Gold takes in the
    // strip's list.
    wheel->PiecesOfWheel = {{RewardEnum::Life, 1, 10}, {RewardEnum::None, 0, 10}, {RewardEnum::Money, 5, 10}};
    auto* strip = Make("Strip");
    strip->SetActive(false);
    auto* profile = strip->AddComponent<Profile>();
    std::vector<engine::GameObject*> elements;
    for (auto type : {Profile::RewardEnum::Energy, Profile::RewardEnum::Gold, Profile::RewardEnum::Life,
                      Profile::RewardEnum::Money}) {
        elements.push_back(Make("Element"));
        // Gold alone starts visible, so hiding it and showing Life and Money are real changes,
        // while Energy, which has no piece on the wheel, simply stays hidden.
        elements.back()->SetActive(type == Profile::RewardEnum::Gold);
        profile->UIProfileElements.push_back({type, engine::Ref<engine::GameObject>(elements.back())});
    }
    strip->SetActive(true);
    Step();
    // Life is 2 on the wheel and 3 on the strip: matched by name. The None piece at index 1 hides element 1.
    EXPECT_FALSE(elements[0]->activeSelf());
    EXPECT_FALSE(elements[1]->activeSelf());
    EXPECT_TRUE(elements[2]->activeSelf());
    EXPECT_TRUE(elements[3]->activeSelf());
}

class RouletteTest : public testing_support::EngineFixture {
protected:
    // The rigid body is moved by the 2D physics system, which has to be installed before a test
    // adds one.
    RouletteTest() { engine::InstallPhysics2D(*engine); }
};

TEST_F(RouletteTest, ARewardSpinsItOnceAndItBrakesToAStopEitherWay) {
    // Both directions are run, because a brake that subtracts a fixed amount would speed up a
    // wheel turning the negative way.
    for (const float power : {400.0f, -400.0f}) {
        SCOPED_TRACE(power);
        auto* object = Make("Roulette");
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        object->AddComponent<engine::CircleCollider2D>();
        // Keeps the body from falling, leaving the spin as its sole motion.
        body->SetGravityScale(0.0f);
        auto* roulette = object->AddComponent<game::Roulette>();
        roulette->rbody = engine::Ref<engine::Rigidbody2D>(body);
        roulette->RotatePower = power;
        roulette->StopPower = 720.0f;
        Step();
        roulette->RewardCallBack();
        Step(3);
        EXPECT_NE(body->angularVelocity(), 0.0f);
        const float speed = body->angularVelocity();
        roulette->RewardCallBack();  // a second reward while spinning is no second push
        Step(1);
        // Absolute values let one check serve both directions: a second push would raise the
        // speed, braking can just lower it.
        EXPECT_LE(std::abs(body->angularVelocity()), std::abs(speed));
        EXPECT_EQ(roulette->inRotate, 1);
        RunFor(6.0f);
        // Exactly zero is expected, so the brake has to stop at zero and not swing past it to the
        // other sign.
        EXPECT_EQ(body->angularVelocity(), 0.0f);
        EXPECT_EQ(roulette->inRotate, 0) << "idle half a second after it stopped";
        // Removed so the next direction starts with a body at rest.
        engine::Object::Destroy(object);
        Step();
    }
}

}  // namespace
