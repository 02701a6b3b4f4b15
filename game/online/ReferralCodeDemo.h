#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace game {

/// The referral flow: the player's own code (the backend player id) and the redeem of a friend's code.
class ReferralCodeDemo : public engine::MonoBehaviour {
    VANTREL_TYPE(ReferralCodeDemo, engine::MonoBehaviour)

    engine::Ref<engine::Button> redeem;
    engine::Ref<engine::GameObject> redeemedReferralPanel;
    engine::Ref<engine::InputField> inputReferralCode;
    engine::Ref<engine::Text> myReferralCode;
    engine::Ref<engine::Text> referredBy;
    engine::Ref<engine::Transform> redeemGroup;
    std::string referralCode;
    std::string badgeName = "referralBadge";
    std::vector<std::string> inventory;  ///< item ids, as last read
    bool wasReferralBageFound = false;
    engine::Ref<engine::Text> errorMsg;

    /// After a successful backend login; `playerId` is the account's id.
    void OnLoginCallback(const std::string& playerId);
    void GetInventory();
    void OnRedeemClicked() { RedeemReferralCode(); }
    void RedeemReferralCode();
    void CopyToClipBoard();
    void SearchForReferralBadge();
    void ShowRedeemGroup();
    void HideRedeemGroup();
    void ShowReferredGroup() { HideRedeemGroup(); }
    void HideReferredGroup() {}
    void LockUI();
    void UnlockUI();
    /// The three-line referral text with `code`.
    static std::string ReferralText(const std::string& code, const std::string& product, const std::string& storeLink);
    static std::string StorePage(const std::string& package);

    static void Describe(engine::TypeBuilder<ReferralCodeDemo>& t);

private:
    void Start() override { LockUI(); }
    void ShowError(const std::string& text);
    void ClearError();
    void OnInventory(const nlohmann::json& data);
    void OnRedeemReply(const nlohmann::json& result);
    void OnBackendError(const std::string& error);
};

}  // namespace game
