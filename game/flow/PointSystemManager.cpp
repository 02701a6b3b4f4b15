/*
 * Keeps the score of one run and settles it at the end. Start looks up the player and the
 * difficulty source, reads the stored scores and fixes the finish bonus; during play
 * SetEnemyBlockPoints adds to the running sum. SetTimeBonusPoints then works through a chain in
 * which each step needs the one before: time bonus, difficulty bonus, total with gold and high
 * score, result screen. The high score lives in the preferences and outlasts the run.
 */
#include "game/flow/PointSystemManager.h"

#include <charconv>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/DynamicDifficultyManager.h"
#include "game/player/FPSPlayer.h"
#include "game/screens/ResultScreenController.h"

namespace game {

namespace {
constexpr int kWaveLevel = 13;
constexpr int kWaveFinishBonus = 10000;

// Tested before the other name forms, so a name containing "Sniper" is the wave mode whatever else
// it holds.
bool IsWave(std::string_view name) { return name.find("Sniper") != std::string_view::npos; }

/// Round half to even in single precision, as the scores are specified.
int RoundEven(float value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

void PointSystemManager::Awake() { Locator::Add(this, false); }

void PointSystemManager::Start() {
    player = Locator::Get<FPSPlayer>();
    launchController = Locator::Get<LaunchController>();
    StartSystem();
}

// Examples: "Level12" gives 12; "LevelExt-3" has its digit at index 9 and gives 3 + 6 = 9;
// "Level7b" gives 0.
int PointSystemManager::LevelNumberOf(std::string_view name) {
    if (IsWave(name)) return kWaveLevel;
    if (name.find("LevelExt") != std::string_view::npos) {
        if (name.size() > 9 && name[9] >= '0' && name[9] <= '9') return name[9] - '0' + 6;
        return 0;
    }
    if (name.size() <= 5) return 0;
    std::string_view tail = name.substr(5);
    int number = 0;
    auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), number);
    // The number must fill the whole tail: trailing characters, a tail without digits and a value
    // too large for int all end as 0.
    if (error != std::errc() || end != tail.data() + tail.size()) return 0;
    return number;
}

// Each lookup can end the set-up early, leaving the fields after it untouched. GetCurrentLevel has
// to precede SetLevelFinishBonus, which indexes the table with its result.
void PointSystemManager::StartSystem() {
    if (!player) player = Locator::Get<FPSPlayer>();
    if (!player) return;
    if (!launchController) launchController = Locator::Get<LaunchController>();
    if (!launchController) return;
    if (!dynamicDifficulty)
        dynamicDifficulty = launchController->gameObject()->GetComponent<DynamicDifficultyManager>();
    if (!dynamicDifficulty) return;
    highScore = GetHighScore();
    overallScore = GetOverallScore();
    GetCurrentLevel();
    SetLevelFinishBonus();
}

void PointSystemManager::GetCurrentLevel() {
    std::string name = SceneManagement::Name();
    currentLevel = LevelNumberOf(name);
    // A positive level also guarantees that the name is longer than nine characters, so substr(9,
    // 1) cannot throw.
    if (name.find("LevelExt") != std::string::npos && currentLevel > 0)
        engine::Log::Info(engine::Fmt::Format("String: {0}, numExt: {1}, currentlevel: {2}", name.substr(9, 1),
                                              currentLevel - 6, currentLevel),
                          this);
    if (currentLevel == 0)
        missing.Error("PointSystemManager: the scene \"" + name + "\" has no level number; it scores as no level", this);
}

void PointSystemManager::SetLevelFinishBonus() {
    // Level 13 lies past the twelve default table entries, so the wave mode takes a flat bonus
    // instead of a lookup.
    if (IsWave(SceneManagement::Name())) {
        currentLevel = kWaveLevel;
        LevelFinishBonus = kWaveFinishBonus;
        return;
    }
    engine::Log::Info(engine::Fmt::Format("currentLevel {0}", currentLevel), this);
    // Levels count from 1 and the table from 0: level 3 reads entry 2, which is 700 by default. A
    // number outside the table earns 0.
    bool known = currentLevel >= 1 && currentLevel <= static_cast<int>(PointsForLevel.size());
    LevelFinishBonus = known ? PointsForLevel[static_cast<size_t>(currentLevel - 1)] : 0;
}

void PointSystemManager::SetEnemyBlockPoints() {
    ++EnemyBlocksCollected;
    CollectingEnemyBlocks += PointsForEnemyBlock;
}

// Example with default points: 90 blocks (900) on level 3 (700) make 1600; 50 s left add 800;
// medium adds a quarter of 2400, which is 600; the total is 3000 and the gold 30.
void PointSystemManager::SetTimeBonusPoints() {
    if (!doItOnce) return;
    // Latched before the work starts, so a repeated call can neither score twice nor open the
    // screen again.
    doItOnce = false;
    // Read afresh: a run whose set-up stopped early must not overwrite the stored scores.
    highScore = GetHighScore();
    overallScore = GetOverallScore();
    GetCurrentLevel();
    if (IsWave(SceneManagement::Name())) currentLevel = kWaveLevel;
    int remaining = 0;
    // With no live player the remaining time counts as 0, and so does the time bonus.
    if (FPSPlayer* p = player.Alive()) remaining = p->CountingDownMinutes() * 60 + p->CountingDownSeconds();
    TimeCompletionBonus = TimeBonusFor(remaining, CollectingEnemyBlocks + LevelFinishBonus);
    SetDifficultyBonus();
    SetTotalPoints();
    OpenResultScreen();
}

// Returns the setting as the number DifficultyBonusFor expects; a manager found through the
// fallback is kept for later calls.
int PointSystemManager::SelectedDifficulty() {
    if (DynamicDifficultyManager* d = dynamicDifficulty.Alive()) return static_cast<int>(d->m_DifficultySetting);
    // A level started without the launch object still scores, at the live difficulty when one
    // exists and at medium otherwise.
    if (DynamicDifficultyManager* d = DynamicDifficultyManager::Instance()) {
        dynamicDifficulty = engine::Ref<DynamicDifficultyManager>(d);
        return static_cast<int>(d->m_DifficultySetting);
    }
    missing.Error("PointSystemManager: no difficulty manager; the run scores at medium", this);
    return 1;
}

void PointSystemManager::SetDifficultyBonus() {
    dificultyLevel = SelectedDifficulty();
    // Includes the time bonus, so that must already be computed.
    DifficultyBonus = DifficultyBonusFor(dificultyLevel, CollectingEnemyBlocks + LevelFinishBonus + TimeCompletionBonus);
}

int PointSystemManager::TimeBonusFor(int remainingSeconds, int points) {
    // Dividing as float keeps fractions: 50 s is a factor of 0.5, not 0. There is no upper limit,
    // so 150 s on 1000 points gives 1500. A half goes to the even neighbour: 2.5 becomes 2, 3.5
    // becomes 4.
    return RoundEven(static_cast<float>(remainingSeconds) / 100.0f * static_cast<float>(points));
}

int PointSystemManager::DifficultyBonusFor(int difficulty, int sum) {
    if (difficulty == 0) return 0;
    // Truncates where the other formulas round: 1003 gives 250.75 and pays 250.
    if (difficulty == 1) return static_cast<int>(static_cast<float>(sum) * 0.25f);
    return sum;
}

int PointSystemManager::GoldFor(int total) { return RoundEven(static_cast<float>(total) * 0.01f); }

void PointSystemManager::SetTotalPoints() {
    TotalPoints = CollectingEnemyBlocks + LevelFinishBonus + TimeCompletionBonus + DifficultyBonus;
    Gold = GoldFor(TotalPoints);
    // Equalling the old record does not count as a new one. The flag and the stored value are set
    // before the result screen opens.
    if (TotalPoints > highScore) {
        highScore = TotalPoints;
        isHighScore = true;
        SetHighScore(TotalPoints);
    }
}

// Looks on its own object first, then in the locator. If neither has a screen the error is logged,
// and a new high score has already been saved.
void PointSystemManager::OpenResultScreen() {
    if (!resultScreen) resultScreen = gameObject()->GetComponent<ResultScreenController>();
    if (!resultScreen) resultScreen = Locator::Get<ResultScreenController>();
    ResultScreenController* screen = resultScreen.Alive();
    if (!screen) {
        engine::Log::Error("PointSystemManager: no result screen to open", this);
        return;
    }
    screen->Open();
}

// Before anything is stored this is 0, so the first positive total becomes the high score.
int PointSystemManager::GetHighScore() { return engine::Prefs::GetInt("HighScore", 0); }
int PointSystemManager::GetOverallScore() { return engine::Prefs::GetInt("OverallScore", 0); }

void PointSystemManager::SetHighScore(int value) {
    engine::Prefs::SetInt("HighScore", value);
    engine::Prefs::Save();
}

void PointSystemManager::SetOverallScore(int value) {
    engine::Prefs::SetInt("OverallScore", value);
    engine::Prefs::Save();
}

void PointSystemManager::LoadUIScoreCanvas() { SceneManagement::Load("UIPointSystem", engine::LoadSceneMode::Additive); }

void PointSystemManager::Describe(engine::TypeBuilder<PointSystemManager>& t) {
    // SetTimeBonusPoints and LoadUIScoreCanvas have no caller in this class and are exposed by
    // name here, so a rename has to take these strings into account.
    t.Field("PointsForEnemyBlock", &PointSystemManager::PointsForEnemyBlock)
        .Field("PointsForLevel", &PointSystemManager::PointsForLevel)
        .Field("currentLevel", &PointSystemManager::currentLevel)
        .Field("resultScreen", &PointSystemManager::resultScreen)
        .Method("SetTimeBonusPoints", &PointSystemManager::SetTimeBonusPoints)
        .Method("LoadUIScoreCanvas", &PointSystemManager::LoadUIScoreCanvas);
}

}  // namespace game
