#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/IPopup.h"

namespace game {

/// The six-level leaderboard popup with its level and period buttons; a back-key popup.
class AllLeaderboardsManager : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(AllLeaderboardsManager, engine::MonoBehaviour)

    /// The last one started.
    static inline engine::Ref<AllLeaderboardsManager> _ALM;

    /// Cubes the plus-cubes button grants.
    int rewaredCubes = 0;
    std::string leaderboardID;
    /// The selected level page, 1 to 6.
    int currentLevel = 1;
    /// "Today", "Week" or "AllTime".
    std::string currentMode = "AllTime";
    std::vector<bool> selectedLevels = std::vector<bool>(6, false);
    /// The list: each row has an icon whose first child is the rank text, then the name text, the
    /// score text and the marker.
    engine::Ref<engine::Transform> grid;
    std::vector<engine::Ref<engine::Text>> leaderboardRanks, leaderboardNames, leaderboardScores;
    std::vector<int> rankList;
    std::vector<std::string> nameIDList, nameList, scoreList;
    /// The level buttons' toggles, one per page.
    std::vector<engine::Ref<engine::Toggle>> buttonSelected;
    /// The period highlights: Today, Week, AllTime.
    std::vector<engine::Ref<engine::GameObject>> buttonModeSelected;
    engine::Ref<engine::Text> info, messageLog, cubesLabel;
    engine::Ref<engine::Button> weaponUpgradesButton, plusCubesButtons;

    void OpenAllLeaderboard();
    void CloseAllLeaderboard();
    void RemovePopup() override { CloseAllLeaderboard(); }
    void OnClick(engine::GameObject* button);
    /// The next level page (after 6 comes 1).
    void pageChange();
    void LogIn();
    void OnLogOut() { Append("Log Out"); }
    void LoadWeaponUpgrade();
    /// The plus-cubes button: the cubes are granted without an ad.
    void ShowAd();
    void AnalyticsForLeaderboard();
    void UpdateCubes();
    /// Empties and hides every row of the list.
    void InicializeLeaderboardFields();

    static void Describe(engine::TypeBuilder<AllLeaderboardsManager>& t);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SelectPage(int page);
    void Append(const std::string& text);

    int upgradeListener = 0, cubesListener = 0;
};

}  // namespace game
