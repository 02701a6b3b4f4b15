/*
 * Searches the locator on each call and caches nothing here.
 */
#include "game/weapons/IHeadshotHud.h"

#include "game/player/LocatorLookup.h"

namespace game {

IHeadshotHud* IHeadshotHud::FromLocator() { return FindInLocator<IHeadshotHud>(); }

}  // namespace game
