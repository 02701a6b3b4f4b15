/*
 * Searches the locator on each call and caches nothing here.
 */
#include "game/weapons/IEnemyBlockScore.h"

#include "game/player/LocatorLookup.h"

namespace game {

IEnemyBlockScore* IEnemyBlockScore::FromLocator() { return FindInLocator<IEnemyBlockScore>(); }

}  // namespace game
