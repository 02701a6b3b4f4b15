#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/JsonRecord.h"
#include "engine/anim/Animator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/RecordFieldCodec.h"
#include "game/enemies/base/RecordCodec.h"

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
/// The icon of one reward category.
struct CategoryIcons {
    static constexpr const char* kKind = "wheel category icon";
    RewardEnum category = RewardEnum::None;
    engine::Ref<engine::Sprite> rewardIcon;
    static auto Fields() {
        return std::make_tuple(std::pair{"category", &CategoryIcons::category},
                               std::pair{"rewardIcon", &CategoryIcons::rewardIcon});
    }
};
}  // namespace game::FortuneWheel

template <>
struct engine::FieldCodec<game::FortuneWheel::CategoryIcons> : game::RecordCodec<game::FortuneWheel::CategoryIcons> {};

namespace game::FortuneWheel {

/// The view of one piece, made under the wheel at wake-up.
class PieceObject : public engine::MonoBehaviour {
    VANTREL_TYPE(PieceObject, engine::MonoBehaviour)

    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmount;
    RewardEnum rewardCategory = RewardEnum::None;
    int index = 0;
    int amount = 0;

    /// Shows the piece; its icon is its category's among `icons`.
    void SetValues(int pieceIndex, const PieceFeatures& piece, const std::vector<CategoryIcons>& icons = {});
    engine::Sprite* icon() const { return rewardIcon ? rewardIcon->sprite.get() : nullptr; }
    static void Describe(engine::TypeBuilder<PieceObject>& t) {
        t.Field("rewardIcon", &PieceObject::rewardIcon).Field("rewardAmount", &PieceObject::rewardAmount);
    }
};

/// The fortune wheel: a spin asks the server for its outcome, turns the wheel to that sector and
/// offers the piece; a claim of a Money piece has the server pay that spin once. The pieces are the
/// server's table (read when the wheel wakes and with every spin); the scene's are shown until then.
class GameController : public engine::MonoBehaviour {
    VANTREL_TYPE(GameController, engine::MonoBehaviour)

    static inline engine::Ref<GameController> instance;
    static GameController* ins() { return instance.get(); }

    std::vector<PieceFeatures> PiecesOfWheel;
    std::vector<CategoryIcons> categoryIcons;
    engine::Ref<engine::GameObject> wheelParent;
    engine::Ref<engine::GameObject> piecePrefab;
    int turnCost = 0;
    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::Button> turnButton;
    engine::Ref<engine::Image> rewardImageHeader;
    engine::Ref<engine::Text> rewardTextHeader;
    engine::Ref<engine::Image> rewardImagePopup;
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
    /// Reads the server's table into the pieces and their views.
    void LoadServerTable();
    bool hasServerTable() const { return serverTable; }
    /// The header under the pointer shows this piece.
    void ShowInHeader(const PieceObject& piece);

    static void Describe(engine::TypeBuilder<GameController>& t);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    engine::Routine Turn();
    void Award();
    void ShowReward();
    void SetButton(bool on);
    void TakePiece(std::size_t index, const nlohmann::json& piece);
    void RefreshViews();

    std::string pendingSpin;
    bool serverTable = false;
    bool tableAsked = false;
};

/// The wheel's pointer: while a piece's pin touches it, its animator plays and the header shows that
/// piece.
class Stopper : public engine::MonoBehaviour {
    VANTREL_TYPE(Stopper, engine::MonoBehaviour)

    engine::Ref<engine::Animator> anim;

    static void Describe(engine::TypeBuilder<Stopper>&) {}

private:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

/// The profile strip's reward elements, shown for the categories the wheel offers.
class UIProfileController : public engine::MonoBehaviour {
    VANTREL_TYPE(UIProfileController, engine::MonoBehaviour)

    enum class RewardEnum { None = 0, Gold = 1, Energy = 2, Life = 3, Gem1 = 4, Gem2 = 5, Gem3 = 6, Gem4 = 7, Money = 8 };
    struct MultiDimensional {
        static constexpr const char* kKind = "profile reward element";
        RewardEnum rewardType = RewardEnum::None;
        engine::Ref<engine::GameObject> UIElement;
        static auto Fields() {
            return std::make_tuple(std::pair{"rewardType", &MultiDimensional::rewardType},
                                   std::pair{"UIElement", &MultiDimensional::UIElement});
        }
    };
    std::vector<MultiDimensional> UIProfileElements;

    static void Describe(engine::TypeBuilder<UIProfileController>& t);

private:
    void Start() override;
};

}  // namespace game::FortuneWheel

VANTREL_ENUM_NAMES(game::FortuneWheel::UIProfileController::RewardEnum, {0, "None"}, {1, "Gold"}, {2, "Energy"},
                   {3, "Life"}, {4, "Gem1"}, {5, "Gem2"}, {6, "Gem3"}, {7, "Gem4"}, {8, "Money"})

template <>
struct engine::FieldCodec<game::FortuneWheel::UIProfileController::MultiDimensional>
    : game::RecordCodec<game::FortuneWheel::UIProfileController::MultiDimensional> {};
