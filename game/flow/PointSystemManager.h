#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/enemies/spider/ILevelEndState.h"
#include "game/player/LogOnce.h"
#include "game/weapons/IEnemyBlockScore.h"

namespace game {

class DynamicDifficultyManager;
class FPSPlayer;
class LaunchController;
class ResultScreenController;

/// The level run's score keeper, registered with the locator: cube points during play, then at the
/// level's end the finish, time and difficulty bonuses, the total, the gold and the high score.
class PointSystemManager : public engine::MonoBehaviour, public IEnemyBlockScore, public ILevelEndState {
    VANTREL_TYPE(PointSystemManager, engine::MonoBehaviour)

    engine::Ref<FPSPlayer> player;
    engine::Ref<LaunchController> launchController;
    engine::Ref<DynamicDifficultyManager> dynamicDifficulty;
    int EnemyBlocksCollected = 0;
    int CollectingEnemyBlocks = 0;
    int LevelFinishBonus = 0;
    int TimeCompletionBonus = 0;
    int DifficultyBonus = 0;
    int TotalPoints = 0;
    int Gold = 0;
    int highScore = 0;
    int overallScore = 0;
    /// The level end may still run the scoring step in this scene run.
    bool levelcomplete = true;
    bool isHighScore = false;
    /// The level's end has been reached; exploding enemies stop once it is set.
    bool levelEndTriggered = false;
    bool HasLevelEnded() const override { return levelEndTriggered; }
    int PointsForEnemyBlock = 10;
    std::vector<int> PointsForLevel{100, 300, 700, 1700, 3700, 7900, 8900, 9900, 10900, 11900, 12900, 13900};
    /// Level number: 1 to 12, 13 for the wave mode, 0 for a scene that is no level.
    int currentLevel = 0;
    int dificultyLevel = 0;
    bool doItOnce = true;
    engine::Ref<ResultScreenController> resultScreen;

    void SetEnemyBlockPoints() override;
    /// The scoring step; runs once per scene run and opens the result screen.
    void SetTimeBonusPoints();
    void StartSystem();
    void GetCurrentLevel();
    void SetLevelFinishBonus();
    void SetDifficultyBonus();
    void SetTotalPoints();
    void OpenResultScreen();
    static int GetHighScore();
    static int GetOverallScore();
    static void SetHighScore(int value);
    static void SetOverallScore(int value);
    void LevelIsComplete() { levelcomplete = true; }
    void LoadUIScoreCanvas();

    /// The level number of a scene name: 13 for the wave mode, the digit after "LevelExt-" plus 6,
    /// else the number after the first five characters; 0 when the name holds no level number.
    static int LevelNumberOf(std::string_view sceneName);
    /// remaining / 100 × points in single precision, rounded half to even.
    static int TimeBonusFor(int remainingSeconds, int points);
    /// Easy 0, medium a quarter (truncated), hard the whole sum.
    static int DifficultyBonusFor(int difficulty, int sum);
    /// 1 % of the total in single precision, rounded half to even.
    static int GoldFor(int total);

    static void Describe(engine::TypeBuilder<PointSystemManager>& t);

private:
    void Awake() override;
    void Start() override;
    int SelectedDifficulty();
    LogOnce missing;
};

}  // namespace game
