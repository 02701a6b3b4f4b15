/*
 * Reads the stored level once at start and, after a short wait, selects its platform as if it had
 * been clicked. The zoom itself is done by the map manager that the platform calls.
 */
#include "game/screens/LevelSelectionManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "game/screens/LevelSelected.h"
#include "game/screens/NewLevelSelectManager.h"

namespace game {

void LevelSelectionManager::Start() {
    NLSM = engine::Ref<NewLevelSelectManager>(engine::FindObjectOfType<NewLevelSelectManager>());
    timeToWaitForZoom = 0.1f;
    levelToZoom = engine::Prefs::GetInt("LevelToZoom", 0);
    engine::Log::Info(engine::Fmt::Format("LevelToXZoom: {0}", levelToZoom), this);
    StartRoutine("ZoomInToLevel", ZoomInToLevel());
}

// Level numbers run on across both maps, so the second map subtracts 6: stored level 8 becomes
// platform 2. A stored 0 counts as level 1. A level belonging to the other map falls outside 1 to
// 6 and selects nothing.
engine::Routine LevelSelectionManager::ZoomInToLevel() {
    if (levelToZoom == 0) levelToZoom = 1;
    // The wait gives the map's Start time to set the platforms' map flag and unlock state, which
    // the selection below uses.
    co_await engine::WaitForSeconds(timeToWaitForZoom);
    NewLevelSelectManager* map = NLSM.Alive();
    bool second = map && map->isSecondLevelSelect;
    int platform = second ? levelToZoom - 6 : levelToZoom;
    if (platform < 1 || platform > 6 || platform > static_cast<int>(levelSelectedList.size())) co_return;
    if (LevelSelected* p = levelSelectedList[static_cast<size_t>(platform - 1)].Alive()) p->SetLevelSelected(platform);
}

}  // namespace game
