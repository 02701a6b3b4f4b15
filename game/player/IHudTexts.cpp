/*
 * Routes both static calls through one function-local slot, so a later offer counts only while no
 * live holder is kept.
 */
#include "game/player/IHudTexts.h"

#include "game/player/InterfaceRef.h"

namespace game {

namespace {
InterfaceSlot<IHudTexts>& Slot() {
    static InterfaceSlot<IHudTexts> slot;
    return slot;
}
}  // namespace

IHudTexts* IHudTexts::instance() { return Slot().get(); }

void IHudTexts::Offer(IHudTexts* texts) { Slot().Offer(texts); }

}  // namespace game
