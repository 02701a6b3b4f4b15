/*
 * Keeps the offered recorder in a function-local static slot, so the first caller builds it,
 * whichever function it uses.
 */
#include "game/weapons/IPowerUpVideos.h"

#include "game/player/InterfaceRef.h"

namespace game {

namespace {
InterfaceSlot<IPowerUpVideos>& Slot() {
    static InterfaceSlot<IPowerUpVideos> slot;
    return slot;
}
}  // namespace

IPowerUpVideos* IPowerUpVideos::instance() { return Slot().get(); }

void IPowerUpVideos::Offer(IPowerUpVideos* recorder) { Slot().Offer(recorder); }

}  // namespace game
