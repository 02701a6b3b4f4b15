#pragma once

namespace game {

/// The roulette as the ads manager sees it: it spins when a rewarded ad it asked for pays out.
/// It offers itself when it starts; the first live one is the instance.
class IRewardCallBack {
public:
    virtual ~IRewardCallBack() = default;
    virtual void RewardCallBack() = 0;

    static IRewardCallBack* instance();
    static void Offer(IRewardCallBack* roulette);
};

}  // namespace game
