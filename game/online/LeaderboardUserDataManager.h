#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// The level-select map's leaderboard texts: signs in to the platform game service and, once
/// signed in, has the map refresh its leaderboard rows at once and then every `timeToRefresh`
/// seconds of game time while the map lives.
class LeaderboardUserDataManager : public engine::MonoBehaviour {
    VANTREL_TYPE(LeaderboardUserDataManager, engine::MonoBehaviour)

    static constexpr int Levels = 12;
    /// Per level 1 to 12; the map reads them.
    std::vector<engine::Ref<engine::Text>> ranks, scores;
    /// The board of each level 1 to 12, filled at wake.
    std::vector<std::string> leaderboardIds;
    /// Seconds between refreshes; 0 or less refreshes once.
    float timeToRefresh = 30.0f;
    long long playerScore = -1;

    void LogIn();
    /// Has the map refresh its leaderboard rows.
    void getData();
    void Logout() {}

    static void Describe(engine::TypeBuilder<LeaderboardUserDataManager>& t);

private:
    void Awake() override;
    void SignedIn();
};

}  // namespace game
