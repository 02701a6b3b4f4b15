/*
 * The enemies left are counted in Update, and the first time a mission scene is found with none,
 * Complete runs the whole ending once. Start prepares what that ending reads: the level label, the
 * kill text and whether the weapon was won before. Update goes on only when the time and
 * difficulty managers exist, which Complete and its helpers rely on without testing again.
 * StartResultScreen comes last, through a delayed call or, after the cinematic, from outside the
 * class.
 */
#include "game/flow/EnemyCounter.h"

#include <algorithm>

#include "engine/analytics/Analytics.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/Data.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/flow/DynamicDifficultyManager.h"
#include "game/flow/IDeathCounts.h"
#include "game/flow/IHandOverSave.h"
#include "game/flow/ILevelAnalytics.h"
#include "game/flow/ILevelEndHud.h"
#include "game/flow/PointSystemManager.h"
#include "game/flow/TimeManager.h"
#include "game/flow/UIManager.h"
#include "game/player/FPSPlayer.h"
#include "game/screens/ResultScreenController.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/PowerUp.h"

namespace game {

namespace {
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void Write(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

/// Minutes, ":" or ":0", seconds.
std::string Clock(int minutes, int seconds) {
    // Clock(2, 5) gives "2:05" and Clock(2, 15) gives "2:15".
    return std::to_string(minutes) + (seconds >= 10 ? ":" : ":0") + std::to_string(seconds);
}

// The order of the tests matters, since an extended level's name would otherwise yield the letter
// "E" from the last line. There the tenth character is the digit: "LevelExt_3" gives 3 + 6 = "9",
// and a non-digit gives an empty label. Other names yield their sixth character, so "Level4" gives
// "4". Names too short give an empty label.
std::string LevelLabelOf(const std::string& name) {
    if (Contains(name, "Sniper")) return "Sniper";
    if (Contains(name, "LevelExt")) {
        if (name.size() > 9 && name[9] >= '0' && name[9] <= '9') return std::to_string(name[9] - '0' + 6);
        return std::string();
    }
    return name.size() > 5 ? name.substr(5, 1) : std::string();
}
}  // namespace

void EnemyCounter::Start() {
    UI = Locator::Get<UIManager>();
    player = Locator::Get<FPSPlayer>();
    manager = Locator::Get<EnemyManager>();
    std::string name = SceneManagement::Name();
    levelLabel = LevelLabelOf(name);
    if (ILevelEndHud* hud = ILevelEndHud::instance()) Write(hud->LevelText(), levelLabel);
    m_SendOffLevelComplete = true;
    // The count has to be real before the first Update, which tests it before recounting; the
    // field's initial 0 would end the level at once.
    enemyCount = manager ? manager->Children() : 0;
    if (!manager && SceneManagement::IsLevel())
        engine::Log::Error("EnemyCounter: no enemy container in a mission scene; the level counts as cleared", this);
    engine::Prefs::SetInt("Killed", enemyCount);
    engine::Prefs::SetInt("CurrentLevel", SceneManagement::Index());
    engine::Prefs::SetInt("NextLevel", SceneManagement::Index() + 1);
    engine::Prefs::Save();
    // Settled at the start, so UnlockPermanentWeapon judges by what was stored before this run's
    // ending.
    if (TimeManager* times = TimeManager::Instance())
        m_ClockAlreadyBeaten = engine::Prefs::GetInt("WeaponWon" + std::to_string(times->m_LevelIndex), 0) == 1;
    // The level ends only at a count of 0, so the starting count serves as the number killed;
    // enemies added later are not in it.
    m_EnemiesKilled = "You Killed " + std::to_string(engine::Prefs::GetInt("Killed", 0)) + " Enemies";
    if (engine::GameObject* look = engine::GameObject::Find("CF-Looking"))
        m_CFMovement = engine::Ref<engine::GameObject>(look);
}

void EnemyCounter::Update() {
    FPSPlayer* p = player.Alive();
    // Placed before the early return, so it also applies in the tutorial, and it repeats on every
    // frame while hit points are below 11.
    if (p && p->hitPoints < 11.0f) PowerUp::NoPowerUp();
    if (SceneManagement::IsTutorial() || !TimeManager::Instance() || !DynamicDifficultyManager::Instance()) return;
    std::string name = SceneManagement::Name();
    ILevelEndHud* hud = ILevelEndHud::instance();
    // Sniper scenes do not end here, even with no enemies left.
    bool complete = enemyCount == 0 && SceneManagement::IsLevel() && !Contains(name, "Sniper");
    if (complete) {
        Complete(name);
    } else if (hud) {
        ShowCompleteCanvas(false);
    }
    if (EnemyManager* m = manager.Alive()) {
        // Recounting follows the test above, so when the last enemy is found gone here, the level
        // completes on the next Update.
        enemyCount = m->Children();
        if (hud) Write(hud->EnemyText(), std::to_string(enemyCount));
    }
}

void EnemyCounter::Complete(const std::string& name) {
    // Every step of the completion runs once: the progress keys, the weapon unlock and the texts
    // would otherwise be rewritten on every frame until the scene ends.
    if (completed) return;
    completed = true;
    // The player reads the level's end on the level-complete canvas until the result screen comes;
    // shown before the cinematic, which hides the whole HUD.
    ShowCompleteCanvas(true);
    FPSPlayer* p = player.Alive();
    if (p) p->StopClock();
    bool levelSix = Contains(name, "Level6");
    if (levelSix)
        if (IHandOverSave* save = IHandOverSave::instance()) save->Level6Finished();
    // Level 6 with a cinematic object takes this branch. Marking the result screen as called keeps
    // the 8 s call from being scheduled, because the end of the clip starts it instead. Level 6
    // without that object falls through to the delayed call like other levels.
    if (levelSix && !calledSaveSystem && cinematicCamera) {
        calledSaveSystem = true;
        cinematicCamera->SetActive(true);
        calledResultScreen = true;
    } else if (!calledResultScreen) {
        Invoke("StartResultScreen", 8.0f);
        calledResultScreen = true;
    }
    if (ILevelAnalytics* analytics = ILevelAnalytics::instance()) analytics->LevelFinished();
    int levelNumber = SceneManagement::LevelIndex();
    if (m_SendOffLevelComplete) {
        m_SendOffLevelComplete = false;
        DynamicDifficultyManager* difficulty = DynamicDifficultyManager::Instance();
        difficulty->IncrementDifficulty();
        SendCompletionEvent();
        std::string starsKey = engine::Fmt::Format("levelStars{0}", levelNumber);
        // Easy earns 1 star, medium 2 and hard 3. The stored value only rises: a level won on hard
        // keeps its 3 when it is won again on medium. IncrementDifficulty moves the range, not the
        // selected difficulty, so it does not affect the stars.
        int earned = static_cast<int>(difficulty->m_DifficultySetting) + 1;
        if (engine::Prefs::GetInt(starsKey, 0) < earned) engine::Prefs::SetInt(starsKey, earned);
    }
    TimeManager* times = TimeManager::Instance();
    // The time and the slot go into the time manager before WriteTexts and UnlockPermanentWeapon,
    // which read them back from there.
    times->m_MinutesToTest = p ? p->GetMinutes() : 0;
    times->m_SecondsToTest = p ? p->GetSeconds() : 0;
    // Slots count from 0, so level 4 uses slot 3; a level number of 0 also stays at slot 0.
    times->m_LevelIndex = std::max(0, levelNumber - 1);
    engine::Prefs::SetInt("LastLevelPlayed", levelNumber);
    engine::Prefs::SetInt("locksChanged", 1);
    // Winning level 4 sets "levelUnlocked5".
    engine::Prefs::SetInt(engine::Fmt::Format("levelUnlocked{0}", levelNumber + 1), 1);
    WriteTexts(times->m_LevelIndex);
    UnlockPermanentWeapon(levelNumber);
    // Play kept the card hidden; with its lines written it shows until the result screen comes.
    if (ILevelEndHud* hud = ILevelEndHud::instance())
        if (engine::GameObject* canvas = hud->LevelCompleteCanvas()) canvas->SetActive(true);
    engine::Prefs::Save();
}

void EnemyCounter::ShowCompleteCanvas(bool on) {
    if (ILevelEndHud* hud = ILevelEndHud::instance())
        if (engine::GameObject* canvas = hud->LevelCompleteCanvas()) canvas->SetActive(on);
}

// The canvas lives on the kept HUD: it leaves with the level, so no later scene shows it.
void EnemyCounter::OnDestroy() { ShowCompleteCanvas(false); }

void EnemyCounter::SendCompletionEvent() {
    IDeathCounts* counts = IDeathCounts::instance();
    engine::AnalyticsParameters parameters{
        {"NumberOfDeaths", engine::Value(counts ? counts->NumberOfDeaths() : 0)},
        {"NumberOfDeathWatches", engine::Value(counts ? counts->NumberOfDeathWatches() : 0)},
        {"NumberOfAmmoWatches", engine::Value(counts ? counts->NumberOfAmmoWatches() : 0)},
    };
    // The label comes from Start: "4" makes the event "Level4Completed".
    engine::Analytics::CustomEvent("Level" + levelLabel + "Completed", parameters);
}

void EnemyCounter::WriteTexts(int slot) {
    TimeManager* times = TimeManager::Instance();
    int targetMinutes = 0, targetSeconds = 0;
    times->TimeToBeat(slot, targetMinutes, targetSeconds);
    // This line carries the time to beat for the slot; the player's own time is in the "You took"
    // line.
    completeTimerText = "Mission time was: " + Clock(targetMinutes, targetSeconds);
    completedInTimeText = "You took: " + Clock(times->m_MinutesToTest, times->m_SecondsToTest);
    if (ILevelEndHud* hud = ILevelEndHud::instance()) {
        Write(hud->LevelCompleteEnemyText(), m_EnemiesKilled);
        Write(hud->LevelCompleteTimerText(), completeTimerText);
        Write(hud->LevelCompletedInTimeText(), completedInTimeText);
    }
}

void EnemyCounter::UnlockPermanentWeapon(int levelNumber) {
    TimeManager* times = TimeManager::Instance();
    bool unlocked = true;
    // A weapon won earlier is tested first, so beating the clock again does not unlock it a second
    // time.
    if (m_ClockAlreadyBeaten) {
        completeWeaponText = "You already have the permanent weapon";
    } else if (times->CompletedInTime()) {
        completeWeaponText = "You now have the permanent weapon";
        PlayerWeapons* weapons = Locator::Get<PlayerWeapons>();
        const std::vector<WeaponID>* ids = weapons ? &weapons->UnlockableIDs() : nullptr;
        // The list is ordered by level: level 1 takes the first ID. A level number outside the
        // list unlocks nothing and is reported.
        if (ids && levelNumber >= 1 && levelNumber <= static_cast<int>(ids->size()))
            Data::WeaponUnlocked((*ids)[static_cast<size_t>(levelNumber - 1)], true);
        else
            missing.Error("EnemyCounter: no permanent weapon listed for this level", this);
    } else {
        unlocked = false;
        completeWeaponText = "TRY AGAIN to unlock the permanent weapon";
    }
    if (ILevelEndHud* hud = ILevelEndHud::instance()) {
        Write(hud->LevelCompleteWeaponText(), completeWeaponText);
        // The flag is true for a weapon won now and for one already owned, and false only when the
        // time was missed.
        hud->SetCongratsWeapon(times->m_LevelIndex, unlocked);
    }
}

void EnemyCounter::StartResultScreen() {
    PointSystemManager* score = Locator::Get<PointSystemManager>();
    if (!score) {
        engine::Log::Error("EnemyCounter: no score keeper; the result screen does not open", this);
        return;
    }
    score->levelEndTriggered = true;
    // This flag lets the result screen start once: it is cleared below when a result controller is
    // found, so a repeated call stops here. Without a controller it stays set, and a later call
    // gets through again.
    if (!score->levelcomplete) return;
    if (engine::GameObject* look = m_CFMovement.Alive()) look->SetActive(false);
    score->SetTimeBonusPoints();
    if (Locator::Get<ResultScreenController>()) score->levelcomplete = false;
}

void EnemyCounter::Describe(engine::TypeBuilder<EnemyCounter>& t) {
    // The method name has to match the string Complete passes to Invoke.
    t.Field("cinematicCamera", &EnemyCounter::cinematicCamera)
        .Method("StartResultScreen", &EnemyCounter::StartResultScreen);
}

}  // namespace game
