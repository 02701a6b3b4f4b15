#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// The share panel: shares the referral code or the store page, and opens the invite locks.
class ShareManager : public engine::MonoBehaviour {
    VANTREL_TYPE(ShareManager, engine::MonoBehaviour)

    std::vector<engine::Ref<engine::GameObject>> Locks;
    /// One invite threshold per lock.
    std::vector<int> RewardSats;
    engine::Ref<engine::Text> TotalInvitedTxt;
    int currentTarget = 0;

    void ShareCode();
    void ShareBtn();
    void UpdateStatus();
    static void ShareTextAndURL(const std::string& text);
    static void ShareTextAndURL(const std::string& text, const std::string& url);

    static void Describe(engine::TypeBuilder<ShareManager>& t);
};

/// A plain share button with a subject and a body of its own.
class socioshare : public engine::MonoBehaviour {
    VANTREL_TYPE(socioshare, engine::MonoBehaviour)

    std::string subject = "Vantrel Earn BTC";
    std::string body = "https://play.google.com/store/apps/details?id=com.quorbis.vantrel";

    void OnAndroidTextSharingClick();

    static void Describe(engine::TypeBuilder<socioshare>& t);

private:
    void OnEnable() override;
    engine::Routine ShareAtEndOfFrame();
};

}  // namespace game
