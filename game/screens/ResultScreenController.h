#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/core/IPopup.h"

namespace game {

class ILevelLeaderboard;
class PointSystemManager;
class UIPoitSystemController;

/// The result screen after a level: counts the run's scores up one after another into the final
/// score, marks a new high score, credits the gold as cubes, lights the stars and adds the total
/// to the overall score. An animator normally calls the steps; without one the screen plays the
/// chain itself. A back-key popup.
class ResultScreenController : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(ResultScreenController, engine::MonoBehaviour)

    engine::Ref<UIPoitSystemController> UIPointSystem;
    engine::Ref<engine::GameObject> parentCanvas;
    engine::Ref<engine::Text> level, pointsCollected, FinishedLevelLabel, dificultyScore, timeBonusScore,
        levelBonusScore, cubesCollected, goldText, finalScore, finalScoreFly, OverAllScore, CubesScore;
    engine::Ref<engine::Animator> resultScreenAnim, anim, leaderboardAnim, HighscoreAnim, GlowAnim, goldAnim;
    engine::Ref<engine::GameObject> GoldObject, finalScoreUI, overAllScoreObj, totalCubesUI;
    engine::Ref<engine::Transform> bonusesUI, finalScoreLabelUI;
    std::vector<engine::Ref<engine::GameObject>> stars;
    /// [0] lit, [1] unlit.
    std::vector<engine::Ref<engine::Sprite>> starsSprites;
    /// The rate-us popup the next-level button opens; without one the map loads at once.
    engine::Ref<engine::GameObject> rateUsGameObject;
    /// The platform leaderboard panel (a component implementing ILevelLeaderboard); none posts nothing.
    engine::Ref<engine::MonoBehaviour> leaderboard;
    float timeBetweenScores = 2.0f;
    bool Highscore = false;
    bool doItOnce = true;
    int scoreNum = 0;
    int targetScore = 0;
    bool updatingScore = false;
    float duration = 0.2f;
    bool isGoldBonus = true;
    engine::Ref<PointSystemManager> PSM;
    /// The run's gold and overall score have been credited (each once per opening).
    bool goldCredited = false;
    bool overallAdded = false;
    /// Opened for a scored run (the back key also reaches the screen during play).
    bool opened = false;

    void Open();
    void StartCounters();
    void StartCollectingEnemyBlocksAnimation() { CountStep(0); }
    void StartLevelFinishBonusAnimation() { CountStep(1); }
    void StartTimeCompletionBonusAnimation() { CountStep(2); }
    void StartDifficultyBonusAnimation() { CountStep(3); }
    void StartFinalScoreAnimation();
    void StartHighScoreAnimation();
    void StartGoldBonusPoints();
    void StartLeaderboardAnimation();
    void AddGoldCubes();
    void SetOverAllScore();
    void SetLeaderboardValues();
    void ItsDone() {}
    void NextLevel();
    void Retry();
    void GoHome();
    void ShowLeaderboard();
    void CancelAnimation();
    void PauseGame();
    void RemovePopup() override;
    /// Counts toward `target` from `scoreNumber` over `seconds` into text `uiTarget` (0 final
    /// score, 1 cube balance, 2 overall score); a count already running only takes the new target.
    void UpdateScore(int target, float seconds, std::function<void()> onComplete, int scoreNumber, int uiTarget);
    void SetUIScores();
    void SetScores();
    /// Posts the run's total to the level's board.
    void UpdateLeaderboard();
    ILevelLeaderboard* Board() const;
    void ResetResultsScreen();
    void CloseResultsScreen();

    static void Describe(engine::TypeBuilder<ResultScreenController>& t);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    int Score(int index) const;
    /// Opened and its canvas shown.
    bool Showing() const;
    /// Hides the canvas and leaves the back-key stack.
    void Hide();
    void CountStep(int index);
    void HighScoreAnim();
    void FinalPoints();
    void StarsAnimation();
    void CreditGold();
    void AddOverall();
    engine::Routine Count(int start, float seconds, std::function<void()> onComplete, int uiTarget);
    engine::Routine ShowStars();
    engine::Routine PlayChain();
    /// The map to return to from the open scene.
    static std::string MapScene();
    /// The map the next-level step returns to: the second after its levels or once past level 6.
    static std::string NextMapScene();
};

}  // namespace game
