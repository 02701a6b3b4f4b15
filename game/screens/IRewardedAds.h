#pragma once
#include <functional>

namespace game {

/// The ads manager as the screens see it for rewarded ads. It offers itself when it wakes; the
/// first live one is the instance.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
    virtual bool IsRewardedAdReady() const = 0;
    /// Shows a rewarded ad when one is ready and returns whether it did. `onReward` runs once, when
    /// the ad pays out; an ad that fails or is closed early grants nothing.
    virtual bool ShowRewardedAd(std::function<void()> onReward) = 0;

    static IRewardedAds* instance();
    static void Offer(IRewardedAds* ads);
};

}  // namespace game
