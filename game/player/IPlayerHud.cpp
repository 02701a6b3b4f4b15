/*
 * Delegates to FindInLocator at each call and caches nothing here.
 */
#include "game/player/IPlayerHud.h"

#include "game/player/LocatorLookup.h"

namespace game {

IPlayerHud* IPlayerHud::FromLocator() { return FindInLocator<IPlayerHud>(); }

}  // namespace game
