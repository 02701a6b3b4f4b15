/*
 * Keeps the offered service in one slot and applies its multipliers to values passed in by
 * callers.
 */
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

float IDifficultyService::Scaled(float value) {
    IDifficultyService* service = instance();
    return service ? value * service->GetDifficulty() : value;
}

bool IDifficultyService::Rescale(float& value) {
    IDifficultyService* service = instance();
    if (!service) return true;
    float previous = service->GetPreviousDifficulty();
    // Written as a negation so that a NaN is turned away too, which `previous <= 0` would let
    // through.
    if (!(previous > 0.0f)) return false;
    // 100 at 1.25, lowered to 1, becomes 100 / 1.25 × 1 = 80.
    value = value / previous * service->GetDifficulty();
    return true;
}

}  // namespace game
