/*
 * Looks the score keeper up afresh on every call and keeps no pointer between calls.
 */
#include "game/enemies/spider/ILevelEndState.h"

#include "game/player/LocatorLookup.h"

namespace game {

bool ILevelEndState::Ended() {
    const ILevelEndState* keeper = FindInLocator<ILevelEndState>();
    return keeper && keeper->HasLevelEnded();
}

}  // namespace game
