/*
 * Keeps the rewarded-ads slot in a function-local static, so it is built on first use, whichever
 * caller comes first.
 */
#include "game/screens/IRewardedAds.h"

#include "game/player/InterfaceRef.h"

namespace game {

namespace {
InterfaceSlot<IRewardedAds>& Slot() {
    static InterfaceSlot<IRewardedAds> slot;
    return slot;
}
}  // namespace

IRewardedAds* IRewardedAds::instance() { return Slot().get(); }

void IRewardedAds::Offer(IRewardedAds* ads) { Slot().Offer(ads); }

}  // namespace game
