/*
 * On start the panel asks for an interstitial and reports the finished level; its buttons set the
 * time scale back to 1 and then reload the scene or move on. Both services are optional and
 * skipped when absent.
 */
#include "game/flow/CompletedLevelScript.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/LaunchController.h"
#include "game/core/SceneManagement.h"
#include "game/flow/ILevelRewards.h"
#include "game/flow/UIManager.h"
#include "game/player/IInterstitialAds.h"

namespace game {

void CompletedLevelScript::Start() {
    if (IInterstitialAds* ads = IInterstitialAds::instance()) ads->ShowInterstitial();
    // The award is the backend's to decide: the client reports the finished level, never an amount.
    if (ILevelRewards* rewards = ILevelRewards::instance()) rewards->LevelFinished(SceneManagement::LevelIndex());
}

void CompletedLevelScript::TryAgain() {
    engine::Time::SetTimeScale(1.0f);
    SceneManagement::Load(SceneManagement::Index());
}

void CompletedLevelScript::NextLevel() {
    engine::Time::SetTimeScale(1.0f);
    if (!UIManager::instance) return;
    int next = SceneManagement::LevelIndex() + 1;
    LaunchController* launch = LaunchController::Instance.Alive();
    // After level 6, next is 7: with seven or more levels listed the panel only hides, otherwise
    // "LevelSelect1" loads, since 7 > 6. Without a launch controller the map loads too.
    if (launch && next <= launch->levelCount()) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Log::Info(engine::Fmt::Format("Next Level index: {0}", next), this);
    SceneManagement::Load(next > 6 ? "LevelSelect1" : "LevelSelect");
}

}  // namespace game
