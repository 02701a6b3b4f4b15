#include "game/weapons/IDifficultyService.h"

#include "game/player/InterfaceRef.h"

namespace game {

namespace {
InterfaceSlot<IDifficultyService>& Slot() {
    static InterfaceSlot<IDifficultyService> slot;
    return slot;
}
}  // namespace

IDifficultyService* IDifficultyService::instance() { return Slot().get(); }

void IDifficultyService::Offer(IDifficultyService* service) { Slot().Offer(service); }

}  // namespace game
