/*
 * Keeps a single slot, built on first use; instance gives null until an offer succeeds and after
 * the held component is gone.
 */
#include "game/player/IInterstitialAds.h"

#include "game/player/InterfaceRef.h"

namespace game {

namespace {
InterfaceSlot<IInterstitialAds>& Slot() {
    static InterfaceSlot<IInterstitialAds> slot;
    return slot;
}
}  // namespace

IInterstitialAds* IInterstitialAds::instance() { return Slot().get(); }

void IInterstitialAds::Offer(IInterstitialAds* ads) { Slot().Offer(ads); }

}  // namespace game
