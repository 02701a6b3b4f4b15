/*
 * Keeps the offered manager in a function-local static slot, which exists from the first call of
 * either function.
 */
#include "game/weapons/IHordeMode.h"

#include "game/player/InterfaceRef.h"

namespace game {

namespace {
InterfaceSlot<IHordeMode>& Slot() {
    static InterfaceSlot<IHordeMode> slot;
    return slot;
}
}  // namespace

IHordeMode* IHordeMode::instance() { return Slot().get(); }

void IHordeMode::Offer(IHordeMode* manager) { Slot().Offer(manager); }

}  // namespace game
