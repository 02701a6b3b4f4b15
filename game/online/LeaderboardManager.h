/*
 * Declares a component that turns backend replies into label texts: GetTopPlayers starts the load,
 * OnTopList fills the rows and asks for the player's own, and OnOwnRow writes that one last.
 */
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// The all-time board on "PlayerScore": the top ten and the player's own row.
class LeaderboardManager : public engine::MonoBehaviour {
    VANTREL_TYPE(LeaderboardManager, engine::MonoBehaviour)

    static inline engine::Ref<LeaderboardManager> instance;

    // Shows the name in the first row.
    engine::Ref<engine::Text> WinnerTxt;
    // The player's own row, written only for a score above zero.
    engine::Ref<engine::Text> URankTxt;
    engine::Ref<engine::Text> UNameTxt;
    engine::Ref<engine::Text> UScoreTxt;
    /// Row texts, of equal length.
    std::vector<engine::Ref<engine::Text>> RankTxt;
    std::vector<engine::Ref<engine::Text>> NameTxt;
    std::vector<engine::Ref<engine::Text>> ScoreTxt;

    void GetTopPlayers();

    static void Describe(engine::TypeBuilder<LeaderboardManager>& t);

private:
    // The last one to wake replaces an earlier one.
    void Awake() override { instance = engine::Ref<LeaderboardManager>(this); }
    void OnTopList(const nlohmann::json& data);
    void OnOwnRow(const nlohmann::json& data);
};

}  // namespace game
