/*
 * Two ways to reach the HUD interface: through the locator, or by searching the loaded scenes.
 */
#include "game/player/IGameplayHud.h"

#include "engine/scene/Finds.h"
#include "game/player/LocatorLookup.h"

namespace game {

IGameplayHud* IGameplayHud::FromLocator() { return FindInLocator<IGameplayHud>(); }

IGameplayHud* IGameplayHud::FindInScene() { return engine::FindObjectOfType<IGameplayHud>(); }

}  // namespace game
