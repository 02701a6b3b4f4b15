#include "BackendFixture.h"
#include "game/online/FortuneWheel/GameController.h"

using namespace online_testing;
using game::FortuneWheel::GameController;
using game::FortuneWheel::PieceFeatures;
using game::FortuneWheel::RewardEnum;

namespace {

/// A wheel of the server's eight pieces (the scene shows what the server pays).
class FortuneWheelTest : public BackendFixture {
protected:
    GameController* MakeWheel() {
        auto* object = Make("Wheel");
        object->SetActive(false);
        auto* wheel = object->AddComponent<GameController>();
        for (const auto& piece : platform::backend::Tables{}.wheel) {
            PieceFeatures shown;
            shown.rewardCategory = piece.category == "Money" ? RewardEnum::Money : RewardEnum::Gold;
            shown.rewardAmount = static_cast<int>(piece.amount);
            wheel->PiecesOfWheel.push_back(shown);
        }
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
};

TEST_F(FortuneWheelTest, EverySectorLandsOnItsOwnPiece) {
    auto* wheel = MakeWheel();
    for (int sector = 0; sector < 8; ++sector) {
        SCOPED_TRACE(sector);
        wheel->Spin(sector, 5 + sector % 3);
        Step(260);  // 5 s of fixed steps and the popup's delay
        EXPECT_FALSE(wheel->isStarted);
        EXPECT_EQ(wheel->rewardIndex, sector);
        EXPECT_TRUE(popup->activeSelf());
        wheel->ClaimReward();
    }
    EXPECT_EQ(GameController::PieceForAngle(-44), -1);
}

TEST_F(FortuneWheelTest, TheServerDrawsTheSpinAndPaysItsMoneyPieceOnce) {
    StartBackend();
    auto* controller = MakeController();
    ASSERT_TRUE(StepUntil([&] { return controller->loggedIn(); }));
    Settle();
    auto* wheel = MakeWheel();
    int paid = 0;
    for (int spin = 0; spin < 3; ++spin) {
        wheel->TurnWheel();
        EXPECT_FALSE(button->interactable) << "no second spin while one is pending";
        ASSERT_TRUE(StepUntil([&] { return wheel->isStarted; }));
        Step(260);
        ASSERT_FALSE(wheel->isStarted);
        const auto& piece = wheel->PiecesOfWheel[static_cast<std::size_t>(wheel->rewardIndex)];
        if (piece.rewardCategory == RewardEnum::Money) paid += piece.rewardAmount;
        wheel->ClaimReward();
        wheel->ClaimReward();  // a second tap pays nothing more
        Settle();
    }
    ASSERT_TRUE(StepUntil([&] { return controller->Totalsats == paid; }));
    wheel->TurnWheel();
    Settle();
    EXPECT_TRUE(button->interactable) << "a refused spin gives the button back";
    EXPECT_FALSE(wheel->isStarted);
}

}  // namespace
