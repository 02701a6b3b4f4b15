/*
 * Passes a platform's number and its map to the live map manager; without one the click does
 * nothing.
 */
#include "game/screens/LevelSelected.h"

#include "game/screens/NewLevelSelectManager.h"

namespace game {

void LevelSelected::SetLevelSelected(int levelToZoom) {
    if (NewLevelSelectManager* map = NewLevelSelectManager::instance.Alive()) map->SetLevel(levelToZoom, isSecondScreen);
}

}  // namespace game
