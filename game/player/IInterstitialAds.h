#pragma once

namespace game {

/// The ads manager as the player sees it. It offers itself when it wakes; the first live one is
/// the instance.
class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;
    /// Shows an interstitial when one is ready; otherwise nothing.
    virtual void ShowInterstitial() = 0;

    static IInterstitialAds* instance();
    static void Offer(IInterstitialAds* ads);
};

}  // namespace game
