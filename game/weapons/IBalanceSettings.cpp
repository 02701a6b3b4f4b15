/*
 * Holds the slot for the live settings and does the percentage arithmetic that needs no instance.
 */
#include "game/weapons/IBalanceSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/math/Mathf.h"
#include "game/player/InterfaceRef.h"

namespace game {

namespace {
InterfaceSlot<IBalanceSettings>& Slot() {
    static InterfaceSlot<IBalanceSettings> slot;
    return slot;
}
}  // namespace

IBalanceSettings* IBalanceSettings::instance() { return Slot().get(); }

void IBalanceSettings::Offer(IBalanceSettings* settings) { Slot().Offer(settings); }

int IBalanceSettings::WithShare(int amount, float percent) {
    // 25 at 10 % gives 2.5, cut to 2, so the result is 27.
    int share = engine::Mathf::FloatToIntSaturating(percent * static_cast<float>(amount) / 100.0f);
    // Summed in 64 bits, since two large ints could overflow before the clamp sees them.
    std::int64_t sum = static_cast<std::int64_t>(amount) + share;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace game
