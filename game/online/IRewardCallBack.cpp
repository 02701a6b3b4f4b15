/*
 * Keeps the slot in a function-local static, built on first use, so a call during another file's
 * static initialisation still finds it.
 */
#include "game/online/IRewardCallBack.h"

#include "game/player/InterfaceRef.h"

namespace game {

namespace {
InterfaceSlot<IRewardCallBack>& Slot() {
    static InterfaceSlot<IRewardCallBack> slot;
    return slot;
}
}  // namespace

IRewardCallBack* IRewardCallBack::instance() { return Slot().get(); }

void IRewardCallBack::Offer(IRewardCallBack* roulette) { Slot().Offer(roulette); }

}  // namespace game
