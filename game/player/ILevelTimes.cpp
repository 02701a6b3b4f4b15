/*
 * Shares one lazily built slot between instance and Offer, so callers must handle null when no
 * live keeper is held.
 */
#include "game/player/ILevelTimes.h"

#include "game/player/InterfaceRef.h"

namespace game {

namespace {
InterfaceSlot<ILevelTimes>& Slot() {
    static InterfaceSlot<ILevelTimes> slot;
    return slot;
}
}  // namespace

ILevelTimes* ILevelTimes::instance() { return Slot().get(); }

void ILevelTimes::Offer(ILevelTimes* times) { Slot().Offer(times); }

}  // namespace game
