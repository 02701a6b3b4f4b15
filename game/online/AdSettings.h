#pragma once
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/ScriptableObject.h"

namespace game {

/// The ads SDK key and unit ids, from the resource "AdSettings" (kept out of the code).
class AdSettings : public engine::ScriptableObject {
    VANTREL_TYPE(AdSettings, engine::ScriptableObject)

    std::string sdkKey;
    std::string interstitialAdUnitId, rewardedAdUnitId, bannerAdUnitId, appOpenAdUnitId;
    std::string rewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";
    std::string mrecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";

    /// The resource, or an empty asset (logged) when it is missing.
    static AdSettings* Load();

    static void Describe(engine::TypeBuilder<AdSettings>& t) {
        t.Field("sdkKey", &AdSettings::sdkKey)
            .Field("interstitialAdUnitId", &AdSettings::interstitialAdUnitId)
            .Field("rewardedAdUnitId", &AdSettings::rewardedAdUnitId)
            .Field("bannerAdUnitId", &AdSettings::bannerAdUnitId)
            .Field("appOpenAdUnitId", &AdSettings::appOpenAdUnitId)
            .Field("rewardedInterstitialAdUnitId", &AdSettings::rewardedInterstitialAdUnitId)
            .Field("mrecAdUnitId", &AdSettings::mrecAdUnitId);
    }
};

}  // namespace game
