#pragma once
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/ScriptableObject.h"

namespace game {

/// The ads unit ids, from the resource "AdSettings". The SDK key is a setting of the install, not
/// an asset: see `SdkKey`.
class AdSettings : public engine::ScriptableObject {
    VANTREL_TYPE(AdSettings, engine::ScriptableObject)

    std::string interstitialAdUnitId, rewardedAdUnitId, bannerAdUnitId, appOpenAdUnitId;
    std::string rewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";
    std::string mrecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";

    /// The resource, or an empty asset (logged) when it is missing.
    static AdSettings* Load();
    /// The ads SDK key: "VANTREL_ADS_SDK_KEY" from the environment, else "adsSdkKey" of the data
    /// folder's secrets.json, else the game's registered key.
    static std::string SdkKey();

    static void Describe(engine::TypeBuilder<AdSettings>& t) {
        t.Field("interstitialAdUnitId", &AdSettings::interstitialAdUnitId)
            .Field("rewardedAdUnitId", &AdSettings::rewardedAdUnitId)
            .Field("bannerAdUnitId", &AdSettings::bannerAdUnitId)
            .Field("appOpenAdUnitId", &AdSettings::appOpenAdUnitId)
            .Field("rewardedInterstitialAdUnitId", &AdSettings::rewardedInterstitialAdUnitId)
            .Field("mrecAdUnitId", &AdSettings::mrecAdUnitId);
    }
};

}  // namespace game
