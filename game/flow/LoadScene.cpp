/*
 * Starts a survival level from a button: it stores the time limit, then loads the scene through
 * the UI's overlay, or directly when there is none. LoadSniperLevel relies on Start for the
 * default scene name and the UI reference. A second, separate component adds the score interface
 * to the open scene.
 */
#include "game/flow/LoadScene.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"
#include "game/player/ILevelTimes.h"

namespace game {

void LoadScene::Start() {
    if (LevelToLoad.empty()) LevelToLoad = gameObject()->name;
    uiManager = Locator::Get<UIManager>();
}

void LoadScene::LoadSniperLevel() {
    engine::Log::Info("Level to load: " + LevelToLoad, this);
    // The limit is stored before the load is requested. Without a receiver the level still loads.
    if (ILevelTimes* times = ILevelTimes::instance())
        times->SetTimeToBeat(0, sniperMinutes, sniperSeconds);
    else
        engine::Log::Warning("LoadScene: no level time targets to take the survival limit", this);
    UIManager* ui = uiManager.Alive();
    UILoading* overlay = ui ? ui->Loader() : nullptr;
    if (!overlay) {
        engine::Log::Error("LoadScene: no loading overlay; loading " + LevelToLoad + " plainly", this);
        SceneManagement::LoadAsync(LevelToLoad);
        return;
    }
    overlay->LoadAsync(LevelToLoad);
}

void LoadLevelAdditive::Start() { SceneManagement::Load("UIPointSystem", engine::LoadSceneMode::Additive); }

}  // namespace game
