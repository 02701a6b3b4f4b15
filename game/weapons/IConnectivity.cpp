/*
 * Keeps the probe in a function-local static slot, built on first use, so Offer and instance work
 * in either order.
 */
#include "game/weapons/IConnectivity.h"

#include "game/player/InterfaceRef.h"

namespace game {

namespace {
InterfaceSlot<IConnectivity>& Slot() {
    static InterfaceSlot<IConnectivity> slot;
    return slot;
}
}  // namespace

IConnectivity* IConnectivity::instance() { return Slot().get(); }

void IConnectivity::Offer(IConnectivity* probe) { Slot().Offer(probe); }

}  // namespace game
