#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/JsonRecord.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/RecordFieldCodec.h"

namespace game::FortuneWheel {

enum class RewardEnum { None = 0, Gold = 1, Life = 2, Energy = 3, Gem1 = 4, Gem2 = 5, Gem3 = 6, Gem4 = 7, Money = 8 };

/// One piece of the wheel as the scene shows it. What a spin lands on, and what a Money piece pays,
/// are the server's.
struct PieceFeatures {
    RewardEnum rewardCategory = RewardEnum::None;
    int rewardAmount = 0;
    int rewardChance = 0;
};

}  // namespace game::FortuneWheel

VANTREL_ENUM_NAMES(game::FortuneWheel::RewardEnum, {0, "None"}, {1, "Gold"}, {2, "Life"}, {3, "Energy"}, {4, "Gem1"},
                   {5, "Gem2"}, {6, "Gem3"}, {7, "Gem4"}, {8, "Money"})

namespace game::FortuneWheel {
VANTREL_JSON_RECORD(PieceFeatures, rewardCategory, rewardAmount, rewardChance)
}

template <>
struct engine::FieldCodec<game::FortuneWheel::PieceFeatures> : game::RecordFieldCodec<game::FortuneWheel::PieceFeatures> {};

namespace game::FortuneWheel {

/// The view of one piece, made under the wheel at wake-up.
class PieceObject : public engine::MonoBehaviour {
    VANTREL_TYPE(PieceObject, engine::MonoBehaviour)

    engine::Ref<engine::Text> rewardAmount;
    RewardEnum rewardCategory = RewardEnum::None;
    int index = 0;

    void SetValues(int pieceIndex, const PieceFeatures& piece);
    static void Describe(engine::TypeBuilder<PieceObject>& t) { t.Field("rewardAmount", &PieceObject::rewardAmount); }
};

/// The fortune wheel: a spin asks the server for its outcome, turns the wheel to that sector and
/// offers the piece; a claim of a Money piece has the server pay that spin once.
class GameController : public engine::MonoBehaviour {
    VANTREL_TYPE(GameController, engine::MonoBehaviour)

    static inline engine::Ref<GameController> instance;
    static GameController* ins() { return instance.get(); }

    std::vector<PieceFeatures> PiecesOfWheel;
    engine::Ref<engine::GameObject> wheelParent;
    engine::Ref<engine::GameObject> piecePrefab;
    int turnCost = 0;
    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::Button> turnButton;
    engine::Ref<engine::Text> rewardTextHeader;
    engine::Ref<engine::Text> rewardTextPopup;
    engine::Ref<engine::Text> turnCostText;
    std::array<float, 8> sectorsAngles = {-90, -135, -180, -225, -270, -315, -360, -45};
    float startAngle = 0;
    float finalAngle = 0;
    float currentLerpRotationTime = 0;
    float maxLerpRotationTime = 5;
    int randomChange = 0;
    int rewardIndex = 0;
    int rewardMultiplier = 1;
    bool isStarted = false;
    bool firstSpin = true;
    engine::Ref<engine::GameObject> WheelPanel;

    void TurnWheel();
    void ClaimReward();
    void ClosePanel();
    void ClaimTurnCost();
    /// The claim after a rewarded ad of the ads manager: paid on the ad's reward event, once.
    void CallRewardedAd();
    void DoubleReward();
    /// The piece a whole-degree rest angle selects, or -1 for an angle outside the table.
    static int PieceForAngle(int degrees);
    /// Starts the turn to `sector` (the server's outcome) with `fullTurns` extra turns.
    void Spin(int sector, int fullTurns);
    const std::string& spinId() const { return pendingSpin; }

    static void Describe(engine::TypeBuilder<GameController>& t);

private:
    void Awake() override;
    void OnDestroy() override;
    engine::Routine Turn();
    void Award();
    void ShowReward();
    void SetButton(bool on);

    std::string pendingSpin;
};

}  // namespace game::FortuneWheel
