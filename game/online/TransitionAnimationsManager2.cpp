#include "game/online/TransitionAnimationsManager2.h"

#include "game/online/Shown.h"

namespace game {

void TransitionAnimationsManager2::ShowEther() { Shown(etherObject, true); }

void TransitionAnimationsManager2::ShowRewards() {
    Shown(parentCanvas, false);
    Shown(transitionCanvas, true);
}

}  // namespace game
