// The static slots of the level end's narrow interfaces.
#include "game/flow/IDeathCounts.h"
#include "game/flow/IHandOverSave.h"
#include "game/flow/ILevelAnalytics.h"
#include "game/flow/ILevelEndHud.h"
#include "game/flow/ILevelRewards.h"
#include "game/player/InterfaceRef.h"

namespace game {

namespace {
// Each interface type gets its own slot, because every instantiation has its own local static. It
// is built on first use, so an early Offer or instance() call cannot meet an unconstructed slot,
// whatever the order of static initialisation.
template <typename I>
InterfaceSlot<I>& Slot() {
    static InterfaceSlot<I> slot;
    return slot;
}
}  // namespace

// Both functions of an interface must name the same type in Slot, or an offered object would land
// where its instance() does not look.
ILevelEndHud* ILevelEndHud::instance() { return Slot<ILevelEndHud>().get(); }
void ILevelEndHud::Offer(ILevelEndHud* hud) { Slot<ILevelEndHud>().Offer(hud); }
ILevelRewards* ILevelRewards::instance() { return Slot<ILevelRewards>().get(); }
void ILevelRewards::Offer(ILevelRewards* rewards) { Slot<ILevelRewards>().Offer(rewards); }
IDeathCounts* IDeathCounts::instance() { return Slot<IDeathCounts>().get(); }
void IDeathCounts::Offer(IDeathCounts* counts) { Slot<IDeathCounts>().Offer(counts); }
ILevelAnalytics* ILevelAnalytics::instance() { return Slot<ILevelAnalytics>().get(); }
void ILevelAnalytics::Offer(ILevelAnalytics* recorder) { Slot<ILevelAnalytics>().Offer(recorder); }
IHandOverSave* IHandOverSave::instance() { return Slot<IHandOverSave>().get(); }
void IHandOverSave::Offer(IHandOverSave* save) { Slot<IHandOverSave>().Offer(save); }

}  // namespace game
