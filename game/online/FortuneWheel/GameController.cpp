/*
 * Runs a wheel spin from the button press to the claim, with the outcome chosen by the server.
 * TurnWheel requests a spin, Spin and Turn rotate the wheel to the sector in the reply, Award maps
 * the rest angle back to a piece, and ShowReward offers it. ClaimReward then uses up the spin id
 * stored from the reply. The turn button stays off from the request until a failure, an empty
 * piece, a claim or a closed panel turns it on. PiecesOfWheel is the shared table: replies write
 * it and RefreshViews copies it to the views.
 */
#include "game/online/FortuneWheel/GameController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/online/BackendClient.h"
#include "game/online/HomeScreen.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/ResponseData.h"

namespace game::FortuneWheel {

using Json = BackendClient::Json;

// The index is kept so that RefreshViews can find this view's entry again, and the amount so that
// ShowInHeader can read it without the table.
void PieceObject::SetValues(int pieceIndex, const PieceFeatures& piece, const std::vector<CategoryIcons>& icons) {
    index = pieceIndex;
    rewardCategory = piece.rewardCategory;
    amount = piece.rewardAmount;
    if (rewardAmount) rewardAmount->text = std::to_string(piece.rewardAmount);
    // The loop does not stop at a match, so the last entry of a repeated category wins. A category
    // with no entry leaves the previous sprite in place.
    for (const auto& entry : icons) {
        if (entry.category == piece.rewardCategory && rewardIcon) rewardIcon->sprite = entry.rewardIcon;
    }
}

// ShowReward is registered under the same name that Award hands to Invoke, so a rename has to
// change both.
void GameController::Describe(engine::TypeBuilder<GameController>& t) {
    t.Field("PiecesOfWheel", &GameController::PiecesOfWheel)
        .Field("wheelParent", &GameController::wheelParent)
        .Field("piecePrefab", &GameController::piecePrefab)
        .Field("turnCost", &GameController::turnCost)
        .Field("popupPanel", &GameController::popupPanel)
        .Field("turnButton", &GameController::turnButton)
        .Field("rewardTextHeader", &GameController::rewardTextHeader)
        .Field("rewardTextPopup", &GameController::rewardTextPopup)
        .Field("turnCostText", &GameController::turnCostText)
        .Field("maxLerpRotationTime", &GameController::maxLerpRotationTime)
        .Field("WheelPanel", &GameController::WheelPanel)
        .Method("TurnWheel", &GameController::TurnWheel)
        .Method("ClaimReward", &GameController::ClaimReward)
        .Method("CallRewardedAd", &GameController::CallRewardedAd)
        .Method("DoubleReward", &GameController::DoubleReward)
        .Method("ClosePanel", &GameController::ClosePanel)
        .Method("ClaimTurnCost", &GameController::ClaimTurnCost)
        .Method("ShowReward", &GameController::ShowReward);
}

void GameController::Awake() {
    // The first wheel to wake stays the instance; a later one does not replace it, and OnDestroy
    // clears the reference only for its owner.
    if (!instance) instance = engine::Ref<GameController>(this);
    if (turnCostText) turnCostText->text = std::to_string(turnCost);
    // Without a session this returns at once and Update tries again. The pieces below are then
    // built from the scene's values and refreshed when the table arrives.
    LoadServerTable();
    if (!wheelParent || !piecePrefab) return;
    for (std::size_t i = 0; i < PiecesOfWheel.size(); ++i) {
        auto* piece = engine::GameObject::Instantiate(piecePrefab.get(), wheelParent->transform(), false);
        piece->name = "Piece " + std::to_string(i + 1);
        // Pieces sit 45 degrees apart, so eight fill the circle: i = 3 gives "Piece 4" at 135
        // degrees. The name counts from 1, but the angle and the view's index count from 0.
        piece->transform()->Rotate(engine::Vector3(0, 0, 45.0f * static_cast<float>(i)), engine::Space::World);
        if (auto* view = piece->GetComponent<PieceObject>())
            view->SetValues(static_cast<int>(i), PiecesOfWheel[i], categoryIcons);
    }
}

// Copies the table into the existing views without rebuilding them. Each view is matched by its
// stored index, not its child position, so other children under the wheel are skipped.
void GameController::RefreshViews() {
    if (!wheelParent) return;
    auto& parent = *wheelParent->transform();
    for (int c = 0; c < parent.childCount(); ++c) {
        auto* view = parent.GetChild(c)->gameObject()->GetComponent<PieceObject>();
        if (view && view->index >= 0 && view->index < static_cast<int>(PiecesOfWheel.size()))
            view->SetValues(view->index, PiecesOfWheel[static_cast<std::size_t>(view->index)], categoryIcons);
    }
}

// Both fields are checked before either is written, so a malformed entry leaves the old piece
// whole. The rewardChance of the piece is not touched.
void GameController::TakePiece(std::size_t index, const nlohmann::json& piece) {
    if (index >= PiecesOfWheel.size() || !piece.is_object()) return;
    // A missing key yields a null Json, which fails the type checks below instead of throwing.
    const auto category = piece.value("rewardCategory", Json());
    const auto amount = piece.value("rewardAmount", Json());
    if (!category.is_string() || !amount.is_number_integer()) return;
    // A category name the enum does not know becomes None, which ClaimReward reports as no reward.
    PiecesOfWheel[index].rewardCategory =
        engine::EnumFromName<RewardEnum>(category.get<std::string>()).value_or(RewardEnum::None);
    // The amount is read as 64 bits and clamped before it is narrowed: -5 becomes 0 and 3000000000
    // becomes 2147483647 instead of wrapping.
    PiecesOfWheel[index].rewardAmount = static_cast<int>(std::clamp<std::int64_t>(amount.get<std::int64_t>(), 0, INT32_MAX));
}

void GameController::Update() {
    // The wheel may wake before the login: it reads the table once there is a session.
    if (!serverTable && !tableAsked) LoadServerTable();
}

void GameController::LoadServerTable() {
    // This return comes before tableAsked is set, so Update keeps trying until the login is done.
    if (!BackendClient::Instance().loggedIn()) return;
    // Set before the request goes out; otherwise Update would send another one each frame while
    // the reply is pending.
    tableAsked = true;
    BackendClient::Instance().ExecuteCloudScript(
        "getWheel", Json::object(), false, this,
        [this](const Json& r) {
            const auto reply = ResponseData::Read(r);
            // The order matters: contains must pass before r["pieces"] is read, because indexing a
            // const Json with a missing key is undefined. The count must match because entries are
            // paired with pieces by position.
            if (!reply || !reply->success || !r.contains("pieces") || !r["pieces"].is_array() ||
                r["pieces"].size() != PiecesOfWheel.size()) {
                engine::Log::Warning("Fortune wheel: the server's table does not fit this wheel", this);
                return;
            }
            for (std::size_t i = 0; i < PiecesOfWheel.size(); ++i) TakePiece(i, r["pieces"][i]);
            serverTable = true;
            RefreshViews();
        },
        [this](const std::string& e) { engine::Log::Warning("Fortune wheel: no table from the server: " + e, this); });
}

void GameController::ShowInHeader(const PieceObject& piece) {
    if (rewardImageHeader) rewardImageHeader->sprite = engine::Ref<engine::Sprite>(piece.icon());
    if (rewardTextHeader) rewardTextHeader->text = std::to_string(piece.amount);
}

void GameController::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void GameController::SetButton(bool on) {
    if (turnButton) turnButton->interactable = on;
}

// The inverse of sectorsAngles: sector 0 rests at -90 and -90 gives piece 0, and so on up to
// sector 7 at -45. Sector 6 has two cases because its -360 becomes 0 once Turn has reduced it by
// whole turns. A change to either table needs the same change in the other.
int GameController::PieceForAngle(int degrees) {
    switch (degrees) {
    case 0:
    case -360: return 6;
    case -315: return 5;
    case -270: return 4;
    case -225: return 3;
    case -180: return 2;
    case -135: return 1;
    case -90: return 0;
    case -45: return 7;
    default: return -1;
    }
}

void GameController::TurnWheel() {
    if (isStarted || (turnButton && !turnButton->interactable)) return;
    // The button goes off before the request because isStarted becomes true only in Spin, after
    // the reply; until then the button is what blocks a second press.
    SetButton(false);
    // The wheel starts at angle 0, where PieceForAngle gives 6, so the header shows that piece's
    // amount. The size check keeps the index valid on a smaller wheel.
    if (firstSpin && PiecesOfWheel.size() > 6) {
        if (rewardTextHeader) rewardTextHeader->text = std::to_string(PiecesOfWheel[6].rewardAmount);
        firstSpin = false;
    }
    BackendClient::Instance().ExecuteCloudScript(
        "spinWheel", BackendClient::Json::object(), false, this,
        [this](const BackendClient::Json& r) {
            const auto reply = ResponseData::Read(r);
            const auto sector = reply ? reply->DataAsInt() : std::nullopt;
            // The reply is tested before it is dereferenced, and the sector is range-checked
            // because Spin indexes sectorsAngles with it unchecked. A reply without a string
            // spinId is refused too, since ClaimReward needs the id.
            if (!reply || !reply->success || !sector || *sector < 0 || *sector >= static_cast<int>(sectorsAngles.size()) ||
                !r.contains("spinId") || !r["spinId"].is_string()) {
                engine::Log::Warning("Fortune wheel: no spin (" + (reply ? reply->data : std::string("bad reply")) + ")", this);
                SetButton(true);
                return;
            }
            // Held until ClaimReward, which sends this id to the backend rather than an amount.
            pendingSpin = r["spinId"].get<std::string>();
            // The landed piece is the server's: what the popup offers is what the claim pays.
            TakePiece(static_cast<std::size_t>(*sector), r);
            RefreshViews();
            Spin(*sector, engine::Random::Range(5, 8));
        },
        [this](const std::string& e) {
            engine::Log::Warning("Fortune wheel: no spin without the backend: " + e, this);
            SetButton(true);
        });
}

// The sector must be a valid index into sectorsAngles. Full turns are subtracted, so the wheel
// runs towards negative angles: sector 2 with 5 turns ends at -180 - 1800 = -1980.
void GameController::Spin(int sector, int fullTurns) {
    randomChange = engine::Random::Range(0, 3);
    currentLerpRotationTime = 0;
    finalAngle = sectorsAngles[static_cast<std::size_t>(sector)] - 360.0f * static_cast<float>(fullTurns);
    isStarted = true;
    StopRoutine("Turn");
    StartRoutine("Turn", Turn());
}

// Steps the wheel once per fixed update from startAngle to finalAngle, then hands over to Award.
// Clearing isStarted ends the loop.
engine::Routine GameController::Turn() {
    while (isStarted) {
        co_await engine::WaitForFixedUpdate();
        // A duration of zero or less counts as already finished, which avoids the division and
        // ends the turn on the first step.
        const float a = maxLerpRotationTime > 0 ? currentLerpRotationTime / maxLerpRotationTime : 1.0f;
        // Two easings share the same ends: the first starts and stops slowly, the second starts
        // fast and only slows down. Halfway, at a = 0.5, the first gives 0.5 and the second 0.75.
        const float eased = randomChange != 0 ? a * a * a * (a * (6 * a - 15) + 10) : 1 - (1 - a) * (1 - a);
        const float angle = startAngle + (finalAngle - startAngle) * std::clamp(eased, 0.0f, 1.0f);
        if (wheelParent) wheelParent->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, angle));
        currentLerpRotationTime += engine::Time::fixedDeltaTime();
        if (currentLerpRotationTime > maxLerpRotationTime || maxLerpRotationTime <= 0) {
            currentLerpRotationTime = maxLerpRotationTime;
            isStarted = false;
            // Places the wheel exactly on its target, since the last eased step may fall short of
            // it.
            if (wheelParent) wheelParent->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, finalAngle));
            // Drops the whole turns, so the next spin starts from the same visible position and
            // Award gets an angle its table knows: -1980 becomes -180, which is piece 2.
            startAngle = std::fmod(finalAngle, 360.0f);
            Award();
        }
    }
}

void GameController::Award() {
    // The rest angle is a whole sector angle; rounding keeps float noise from leaving the table.
    rewardIndex = PieceForAngle(static_cast<int>(std::lround(startAngle)));
    // Catches both the -1 for an unknown angle and a table with fewer pieces than sectors.
    // ShowReward indexes with rewardIndex unchecked and relies on this.
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(PiecesOfWheel.size())) {
        engine::Log::Error("There is no reward for this angle, please check angles", this);
        SetButton(true);
        return;
    }
    Invoke("ShowReward", 0.1f);
}

void GameController::ShowReward() {
    const auto& piece = PiecesOfWheel[static_cast<std::size_t>(rewardIndex)];
    if (rewardTextPopup) rewardTextPopup->text = std::to_string(piece.rewardAmount);
    if (rewardImagePopup) {
        for (const auto& entry : categoryIcons)
            if (entry.category == piece.rewardCategory) rewardImagePopup->sprite = entry.rewardIcon;
    }
    // With nothing to win the popup stays closed, so the button has to come back here; otherwise
    // ClaimReward does that.
    if (piece.rewardAmount <= 0) {
        rewardMultiplier = 1;
        SetButton(true);
        return;
    }
    if (popupPanel) popupPanel->SetActive(true);
}

void GameController::ClaimReward() {
    if (popupPanel) popupPanel->SetActive(false);
    if (rewardIndex >= 0 && rewardIndex < static_cast<int>(PiecesOfWheel.size())) {
        const auto category = PiecesOfWheel[static_cast<std::size_t>(rewardIndex)].rewardCategory;
        // A second claim of the same spin finds the id empty and sends nothing.
        if (category == RewardEnum::Money && !pendingSpin.empty()) {
            if (auto* backend = PlayfabGameController::Instance.get()) backend->AddPointFor("wheel", pendingSpin);
        } else if (category == RewardEnum::None) {
            engine::Log::Error("There is no reward for this angle, please check angles", this);
        }
    }
    pendingSpin.clear();  // a spin is claimed once
    rewardMultiplier = 1;
    SetButton(true);
}

void GameController::CallRewardedAd() {
    auto* ads = HomeScreen::instance.get();
    if (!ads || !ads->IsRewardedAdReady()) return;
    // The ads manager keeps this handler until the reward event, and the wheel may be destroyed by
    // then. The handler therefore holds a Ref and tests it instead of capturing a bare this.
    ads->ShowRewardedAd([self = engine::Ref<GameController>(this)] {
        if (self) self->DoubleReward();
    });
}

// Ends in the same ClaimReward as the plain claim, so the spin id is used up here as well.
void GameController::DoubleReward() {
    rewardMultiplier = 1;
    engine::Log::Info("Rewards multiplier setted as 1", this);
    ClaimReward();
}

void GameController::ClaimTurnCost() {
    engine::Log::Info("some", this);
    engine::Log::Info("should show reward", this);
    engine::Log::Warning("Here you should call your show rewarded ad function and when rewarded ad completed call "
                         "DoubleReward() function as result.",
                         this);
}

void GameController::ClosePanel() {
    rewardMultiplier = 1;
    SetButton(true);
    if (WheelPanel) engine::Object::Destroy(WheelPanel.get());
}

void Stopper::Start() {
    if (auto* own = gameObject()->GetComponent<engine::Animator>()) anim = engine::Ref<engine::Animator>(own);
}

namespace {
/// The piece whose pin `other` is, or null.
PieceObject* PieceOfPin(engine::Collider2D* other) {
    // The collider is the pin, while the PieceObject sits on its parent, so both the tag and the
    // parent are checked.
    if (!other || !other->gameObject()->CompareTag("PinPoint")) return nullptr;
    auto* parent = other->gameObject()->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<PieceObject>() : nullptr;
}
}  // namespace

// The header follows the pins as they pass the pointer, so Turn does not have to update it.
// Colliders that are not pins are ignored.
void Stopper::OnTriggerEnter2D(engine::Collider2D* other) {
    auto* piece = PieceOfPin(other);
    if (!piece) return;
    if (anim) anim->SetBool("isPlay", true);
    if (auto* wheel = GameController::ins()) wheel->ShowInHeader(*piece);
}

void Stopper::OnTriggerExit2D(engine::Collider2D* other) {
    if (PieceOfPin(other) && anim) anim->SetBool("isPlay", false);
}

void UIProfileController::Describe(engine::TypeBuilder<UIProfileController>& t) {
    t.Field("UIProfileElements", &UIProfileController::UIProfileElements);
}

// Needs the wheel's Awake to have set the instance; without it the elements stay as the scene has
// them.
void UIProfileController::Start() {
    auto* wheel = GameController::ins();
    if (!wheel) return;
    for (std::size_t i = 0; i < wheel->PiecesOfWheel.size(); ++i) {
        const auto category = wheel->PiecesOfWheel[i].rewardCategory;
        if (category == FortuneWheel::RewardEnum::None) {
            // A None piece has no element to match by name, so the element at the piece's own
            // position is hidden. A later piece can show it again.
            if (i < UIProfileElements.size() && UIProfileElements[i].UIElement) UIProfileElements[i].UIElement->SetActive(false);
            continue;
        }
        // The two enumerations order Energy and Life differently: elements match by name.
        const auto name = engine::EnumToName(category);
        // Comparing numbers would mix the two up: 3 is Energy in the wheel's enumeration but Life
        // in the strip's.
        for (auto& element : UIProfileElements) {
            if (element.UIElement && engine::EnumToName(element.rewardType) == name)
                element.UIElement->SetActive(true);
        }
    }
}

}  // namespace game::FortuneWheel
