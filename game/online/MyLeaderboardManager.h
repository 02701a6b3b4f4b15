#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/online/LeaderboardPlayerContainer.h"

namespace game {

/// The tournament board: the player's own row, the top 50 and the countdown to the statistic's next
/// reset. One copy lives across scene changes.
class MyLeaderboardManager : public engine::MonoBehaviour {
    VANTREL_TYPE(MyLeaderboardManager, engine::MonoBehaviour)

    static inline engine::Ref<MyLeaderboardManager> instance;

    engine::Ref<engine::GameObject> leaderboardTutorial;
    engine::Ref<engine::Transform> leaderboardContainer;
    /// Row template.
    engine::Ref<LeaderboardPlayerContainer> leaderboardScoreUI;
    engine::Ref<engine::Text> URankTxt;
    engine::Ref<engine::Text> UScoreTxt;
    engine::Ref<engine::Text> daysText;
    engine::Ref<engine::Text> HoursText;
    engine::Ref<engine::Text> MinutesText;
    engine::Ref<engine::Text> SecondsText;
    bool isTimerActive = false;
    engine::Ref<engine::GameObject> LeaderboardPanel;
    engine::Ref<engine::GameObject> EntryFee;
    std::string leaderBoard;

    void GetPlayer();
    void GetPlayerLeaderboardData();
    void GetTopPlayers();
    void EnrollTournament();
    void StartTimer(bool value) { isTimerActive = value; }
    void FindMenuPanel() {}
    void Tutorial();

    /// The countdown texts for `seconds` left: days, hours and minutes as "dd :", seconds as "dd". A
    /// reset already passed reads as zero.
    static void CountdownTexts(std::int64_t seconds, std::string& days, std::string& hours, std::string& minutes,
                               std::string& secs);

    static void Describe(engine::TypeBuilder<MyLeaderboardManager>& t);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnOwnRow(const nlohmann::json& data);
    void OnTopList(const nlohmann::json& data);
    engine::Routine Countdown(std::int64_t nextReset);
    std::string Statistic() const;

    bool duplicate = false;
};

}  // namespace game
