/*
 * Signs in and then has the level-select map refresh on a timer. Control runs from Awake through
 * LogIn to SignedIn, at once in an existing session or later from the service's answer, and
 * SignedIn starts getData. A refused sign-in starts nothing until LogIn is called again.
 */
#include "game/online/LeaderboardUserDataManager.h"

#include "engine/core/Log.h"
#include "game/online/LeaderboardManagerGame.h"
#include "game/screens/NewLevelSelectManager.h"
#include "platform/gameservices/GameServices.h"

namespace game {

void LeaderboardUserDataManager::Awake() {
    // Entry i is level i + 1's board (level 6 included).
    leaderboardIds.clear();
    for (int level = 1; level <= Levels; ++level) leaderboardIds.push_back(LeaderboardIds::ForLevel(level));
    LogIn();
}

void LeaderboardUserDataManager::LogIn() {
    if (platform::GameServices::IsAuthenticated()) {
        SignedIn();
        return;
    }
    // The answer may come after the map is gone.
    engine::Ref<LeaderboardUserDataManager> self(this);
    platform::GameServices::Authenticate([self](bool success) {
        if (LeaderboardUserDataManager* alive = self.Alive(); alive && success) alive->SignedIn();
    });
}

// LogIn can be called again while the timer runs; cancelling first keeps a single repeat going
// instead of adding a second.
void LeaderboardUserDataManager::SignedIn() {
    // A repeat of 0 s would refresh every frame.
    CancelInvoke("getData");
    // At the default of 30 the calls fall at 0, 30 and 60 seconds and so on.
    if (timeToRefresh > 0.0f)
        InvokeRepeating("getData", 0.0f, timeToRefresh);
    else
        getData();
}

void LeaderboardUserDataManager::getData() {
    // The map is looked up on each call, as it may be gone by then; that round only logs a
    // warning.
    if (NewLevelSelectManager* map = NewLevelSelectManager::instance.Alive())
        map->GetLeaderboardData();
    else
        engine::Log::Warning("LeaderboardUserDataManager: no level-select map to refresh", this);
}

void LeaderboardUserDataManager::Describe(engine::TypeBuilder<LeaderboardUserDataManager>& t) {
    t.Field("ranks", &LeaderboardUserDataManager::ranks)
        .Field("scores", &LeaderboardUserDataManager::scores)
        .Field("timeToRefresh", &LeaderboardUserDataManager::timeToRefresh)
        .Method("LogIn", &LeaderboardUserDataManager::LogIn)
        .Method("getData", &LeaderboardUserDataManager::getData)
        .Method("Logout", &LeaderboardUserDataManager::Logout);
}

}  // namespace game
