/*
 * Runs the end-of-level tally. Open shows the canvas, has the figures copied from UIPointSystem
 * into the labels and starts the sequence: four counted scores, the final score, the gold, then
 * the stars and the overall score. Animation hooks call these steps; where an animator is not
 * driven, PlayChain or the step before calls them instead. doItOnce lets the counting steps and a
 * skip through until the final score or a skip clears it, and disabling the object sets it again.
 * goldCredited and overallAdded, cleared by Open, keep each credit single whichever path reaches
 * it first.
 */
#include "game/screens/ResultScreenController.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/BackButton.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/PointSystemManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/UIPoitSystemController.h"
#include "game/screens/ILevelLeaderboard.h"
#include "game/screens/RateUsManager.h"
#include "game/weapons/BlockCurrency.h"

namespace game {

namespace {
// The helpers here do nothing when their reference is unset or its object is gone, so a screen may
// leave out animators, labels or panels.
void Trigger(const engine::Ref<engine::Animator>& animator, const std::string& name) {
    if (engine::Animator* a = animator.Alive()) a->SetTrigger(name);
}
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Alive()) o->SetActive(on);
}
void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Alive()) t->text = text;
}
void AnimatorOf(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Alive())
        if (auto* a = o->GetComponent<engine::Animator>()) a->SetEnabled(on);
}
// Tells whether an animator can carry the sequence. Trigger does not ask this; the steps do, to
// decide whether to make the next call themselves or leave it to an animation hook.
bool Driven(const engine::Ref<engine::Animator>& animator) {
    engine::Animator* a = animator.Alive();
    return a && a->isInitialized();
}
}  // namespace

void ResultScreenController::Awake() { Locator::Add(this, false); }

void ResultScreenController::Start() {
    UIPointSystem = Locator::Get<UIPoitSystemController>();
    if (!PSM) PSM = gameObject()->GetComponent<PointSystemManager>();
    // Laid over a level, the score keeper lives in the level's scene.
    if (!PSM) PSM = Locator::Get<PointSystemManager>();
}

// The screen answers the back key only while it shows: during play the level's own back rule holds.
void ResultScreenController::OnEnable() {
    if (Showing()) BackButton::AddPopup(this);
}

// Hide does not clear opened, so the canvas test is what tells a showing screen from one already
// closed.
bool ResultScreenController::Showing() const {
    engine::GameObject* canvas = parentCanvas.Alive();
    return opened && canvas && canvas->activeSelf();
}

void ResultScreenController::Hide() {
    Show(parentCanvas, false);
    BackButton::RemovePopup(this);
}

// The reset happens on closing, so the next Open finds doItOnce set and scoreNum at zero; Open
// itself restores neither.
void ResultScreenController::OnDisable() {
    ResetResultsScreen();
    BackButton::RemovePopup(this);
}

// Indexes 0 to 3 are the parts counted one by one and 4 is the run's total. The index is not
// checked; with no score source the result is 0.
int ResultScreenController::Score(int index) const {
    UIPoitSystemController* copy = UIPointSystem.Alive();
    return copy ? copy->Scores[static_cast<size_t>(index)] : 0;
}

void ResultScreenController::Open() {
    if (!parentCanvas) return;
    if (!UIPointSystem) UIPointSystem = Locator::Get<UIPoitSystemController>();
    goldCredited = overallAdded = false;
    opened = true;
    Show(parentCanvas, true);
    // OnEnable may have added the popup already, so it is taken out first and not entered twice.
    BackButton::RemovePopup(this);
    BackButton::AddPopup(this);
    SetUIScores();
    if (ILevelLeaderboard* board = Board()) board->LogIn();
    // Without an animator graph the screen plays its own chain once the texts are in.
    if (!Driven(anim)) StartRoutine("PlayChain", PlayChain());
}

void ResultScreenController::SetUIScores() {
    if (UIPoitSystemController* copy = UIPointSystem.Alive()) copy->GetScores();
    Invoke("SetScores", 0.1f);
}

void ResultScreenController::SetScores() {
    UIPoitSystemController* copy = UIPointSystem.Alive();
    if (!copy) return;
    Write(pointsCollected, std::to_string(copy->Scores[0]));
    Write(levelBonusScore, std::to_string(copy->Scores[1]));
    Write(timeBonusScore, std::to_string(copy->Scores[2]));
    Write(dificultyScore, std::to_string(copy->Scores[3]));
    // The final score starts at zero because the count steps build it up; StartFinalScoreAnimation
    // or a skip writes the total.
    Write(finalScore, "0");
    Write(cubesCollected, std::to_string(copy->cubesCollected));
    Write(goldText, std::to_string(copy->gold));
    Write(level, "Level " + std::to_string(copy->level) + " Cleared!");
    Write(FinishedLevelLabel, "Finish Level " + std::to_string(copy->level));
    Highscore = copy->highscoreFlag;
    Write(OverAllScore, std::to_string(copy->overAllScore));
    UpdateLeaderboard();
}

// The panel is held as a plain component and cast to the interface here. The result is null when
// it is unset or of another kind, so the callers test it.
ILevelLeaderboard* ResultScreenController::Board() const {
    return dynamic_cast<ILevelLeaderboard*>(leaderboard.Alive());
}

void ResultScreenController::UpdateLeaderboard() {
    UIPoitSystemController* copy = UIPointSystem.Alive();
    ILevelLeaderboard* board = Board();
    if (!copy || !board) return;
    board->ReportLevelScore(copy->level, copy->Scores[4]);
}

void ResultScreenController::SetLeaderboardValues() {
    if (ILevelLeaderboard* board = Board()) board->ClearLeaderboard();
}

void ResultScreenController::ShowLeaderboard() {
    if (ILevelLeaderboard* board = Board()) board->OnShowLeaderBoard();
}

// Stands in for the animator's hooks. Each step adds to scoreNum, so the loop waits for the
// running count to end before the next one: with parts 500 and 200, a second step begun at 300
// would aim for 500 instead of 700.
engine::Routine ResultScreenController::PlayChain() {
    co_await engine::WaitForSeconds(0.15f);  // the texts are set 0.1 s after opening
    StartCounters();
    for (int i = 0; i < 4 && doItOnce; ++i) {
        CountStep(i);
        while (updatingScore) co_await engine::NextFrame();
        co_await engine::WaitForSeconds(0.1f);
    }
    if (doItOnce) StartFinalScoreAnimation();
}

void ResultScreenController::StartCounters() { Trigger(anim, "CollectingEnemyBlocks"); }

void ResultScreenController::CountStep(int index) {
    if (!doItOnce) return;
    Trigger(GlowAnim, "glow");
    UpdateScore(scoreNum + Score(index), duration, nullptr, scoreNum, 0);
}

void ResultScreenController::UpdateScore(int target, float seconds, std::function<void()> onComplete,
                                         int scoreNumber, int uiTarget) {
    // The target is set even when a count is running, which then heads for it; that count keeps
    // its own start, time, label and callback, and the ones passed here are dropped.
    targetScore = target;
    if (updatingScore) return;
    StartRoutine("UpdateScore", Count(scoreNumber, seconds, std::move(onComplete), uiTarget));
}

// Works out each value from start and the share of time passed, not from the last value, so a
// target changed midway takes effect on the next frame. From 100 to 150 in 0.2 s, a first frame of
// 0.05 s gives progress 0.25 and the value 112 after truncation.
engine::Routine ResultScreenController::Count(int start, float seconds, std::function<void()> onComplete,
                                              int uiTarget) {
    updatingScore = true;
    int value = start;
    float progress = 0.0f;
    for (;;) {
        // Tested before any step, so a count with nothing to add ends without writing its label,
        // and a normal one ends the frame after the target was shown.
        if (value == targetScore) {
            if (onComplete) onComplete();
            updatingScore = false;
            co_return;
        }
        progress += seconds > 0.0f ? engine::Time::deltaTime() / seconds : 1.0f;
        float t = engine::Mathf::Clamp01(progress);
        value = static_cast<int>(static_cast<float>(start) + (static_cast<float>(targetScore) - start) * t);
        if (uiTarget == 1)
            Write(CubesScore, "x " + std::to_string(value));
        else if (uiTarget == 2)
            Write(OverAllScore, std::to_string(value));
        else {
            Write(finalScore, std::to_string(value));
            // Only the final-score count feeds scoreNum; the cube and overall counts must not
            // disturb the sum the next step builds on.
            scoreNum = value;
        }
        co_await engine::NextFrame();
    }
}

// Writes the total itself in place of the counted sum, so the label does not depend on which count
// steps ran.
void ResultScreenController::StartFinalScoreAnimation() {
    Trigger(GlowAnim, "glow");
    Write(finalScore, std::to_string(Score(4)));
    Write(finalScoreFly, std::to_string(Score(4)));
    HighScoreAnim();
}

// Clearing doItOnce closes the counting phase: from here on, later count steps and CancelAnimation
// return at once.
void ResultScreenController::HighScoreAnim() {
    doItOnce = false;
    if (Highscore)
        if (engine::Animator* a = HighscoreAnim.Alive()) a->gameObject()->SetActive(true);
    // A second final-score call (two animation hooks) must not schedule the next step twice.
    CancelInvoke("StartGoldBonusPoints");
    CancelInvoke("StartLeaderboardAnimation");
    Invoke(isGoldBonus ? "StartGoldBonusPoints" : "StartLeaderboardAnimation", timeBetweenScores);
}

void ResultScreenController::StartHighScoreAnimation() { Trigger(anim, "HighScore"); }

void ResultScreenController::StartGoldBonusPoints() {
    Trigger(HighscoreAnim, "reset");
    if (engine::Animator* a = HighscoreAnim.Alive()) a->gameObject()->SetActive(false);
    Show(GoldObject, true);
    // The gold panel's animation credits the gold when it has a graph; otherwise it is done here.
    if (!Driven(goldAnim)) AddGoldCubes();
    Invoke("StartLeaderboardAnimation", timeBetweenScores);
}

// AddGoldCubes and CancelAnimation share the flag, so whichever comes first credits the gold.
void ResultScreenController::CreditGold() {
    if (goldCredited) return;
    goldCredited = true;
    UIPoitSystemController* copy = UIPointSystem.Alive();
    BlockCurrency::Add(copy ? copy->gold : 0);
    // On disk at once, as the daily gift and the shop save theirs: the run's gold survives a kill
    // of the app during the seconds before the overall score is stored.
    engine::Prefs::Save();
}

void ResultScreenController::AddGoldCubes() {
    // Once per opening: a replayed gold state must not credit the run twice.
    if (goldCredited) return;
    UIPoitSystemController* copy = UIPointSystem.Alive();
    int gold = copy ? copy->gold : 0;
    // The balance is read before CreditGold changes it. With 120 cubes and 30 gold the label
    // counts from 120 to 150; read afterwards, it would run from 150 to 180.
    int balance = BlockCurrency::Balance();
    CreditGold();
    UpdateScore(balance + gold, 1.0f, [] {}, balance, 1);
    AnimatorOf(totalCubesUI, true);
}

void ResultScreenController::StartLeaderboardAnimation() {
    if (engine::Animator* a = HighscoreAnim.Alive()) a->gameObject()->SetActive(false);
    if (auto* own = gameObject()->GetComponent<engine::Animator>()) own->SetTrigger("leaderboard");
    StarsAnimation();
    if (!Driven(leaderboardAnim)) SetOverAllScore();
}

// Difficulty 0 unlights the second and third star, 1 only the third, and 2 or more none; a missing
// score source counts as 0. The unlit sprite is index 1, so nothing changes unless both sprites
// are set.
void ResultScreenController::StarsAnimation() {
    Write(finalScore, std::to_string(Score(4)));
    UIPoitSystemController* copy = UIPointSystem.Alive();
    int difficulty = copy ? copy->dificulty : 0;
    auto unlit = [&](size_t i) {
        if (i >= stars.size() || starsSprites.size() < 2) return;
        if (engine::GameObject* star = stars[i].Alive())
            if (auto* image = star->GetComponent<engine::Image>()) image->sprite = starsSprites[1];
    };
    if (difficulty == 0) unlit(1);
    if (difficulty <= 1) unlit(2);
    StartRoutine("ShowStars", ShowStars());
}

engine::Routine ResultScreenController::ShowStars() {
    // The loop holds its place in stars across every wait, so the list must not grow or shrink
    // while it runs.
    for (auto& star : stars) {
        Show(star, true);
        co_await engine::WaitForSeconds(0.5f);
    }
}

// Raises the score source's own figure as well as the stored one, so a label written from it later
// already includes the run.
void ResultScreenController::AddOverall() {
    if (overallAdded) return;
    overallAdded = true;
    UIPoitSystemController* copy = UIPointSystem.Alive();
    if (!copy) return;
    copy->overAllScore += copy->Scores[4];
    if (Locator::Get<PointSystemManager>()) PointSystemManager::SetOverallScore(copy->overAllScore);
}

void ResultScreenController::SetOverAllScore() {
    if (overallAdded) return;
    AnimatorOf(overAllScoreObj, true);
    UIPoitSystemController* copy = UIPointSystem.Alive();
    // Taken before AddOverall, which already raises overAllScore: from 1000 with a run of 700 the
    // count ends at 1700, not 2400.
    int from = copy ? copy->overAllScore : 0;
    AddOverall();
    UpdateScore(from + Score(4), 1.0f, nullptr, from, 2);
}

void ResultScreenController::FinalPoints() {
    Write(finalScore, std::to_string(Score(4)));
    Write(finalScoreFly, std::to_string(Score(4)));
}

// Skips to the end state: stops what is pending, writes the totals, credits the run and shows the
// stars. It acts once, and not after the final score has been reached.
void ResultScreenController::CancelAnimation() {
    if (!doItOnce) return;
    doItOnce = false;
    // Stopping comes before StarsAnimation, whose ShowStars routine would otherwise be stopped as
    // well.
    StopAllRoutines();
    CancelInvoke("StartGoldBonusPoints");
    CancelInvoke("StartLeaderboardAnimation");
    // A count stopped midway cannot clear this itself; left set, later UpdateScore calls would
    // only move the target and start nothing.
    updatingScore = false;
    Trigger(anim, "CancelAnimation");
    FinalPoints();
    Trigger(resultScreenAnim, "leaderboard");
    Trigger(leaderboardAnim, "open");
    Trigger(HighscoreAnim, "reset");
    Trigger(goldAnim, "reset");
    // A skip loses nothing the run earned: the gold and the overall score are credited at once.
    if (opened) {
        CreditGold();
        AddOverall();
    }
    Write(OverAllScore, std::to_string(UIPointSystem ? UIPointSystem->overAllScore : 0));
    StarsAnimation();
}

void ResultScreenController::PauseGame() { engine::Time::SetTimeScale(0.0f); }

// Looks for the parts anywhere in the scene name: Level5 leads to LevelSelect, Level6 or a
// LevelExt scene to LevelSelect1.
std::string ResultScreenController::MapScene() {
    std::string name = SceneManagement::Name();
    bool second = name.find("LevelExt") != std::string::npos || name.find("Level6") != std::string::npos;
    return second ? "LevelSelect1" : "LevelSelect";
}

// Outside the LevelExt scenes this goes by progress, not by the open level: a lastUnlockedLevel of
// 6 still gives LevelSelect, 7 gives LevelSelect1. A missing value counts as 0.
std::string ResultScreenController::NextMapScene() {
    bool second = SceneManagement::Name().find("LevelExt") != std::string::npos ||
                  engine::Prefs::GetInt("lastUnlockedLevel", 0) > 6;
    return second ? "LevelSelect1" : "LevelSelect";
}

// The back key's answer. CancelAnimation must come before the close: deactivating the object runs
// OnDisable, which resets the animators and sets doItOnce again, so a later skip would act on a
// screen already reset.
void ResultScreenController::RemovePopup() {
    CancelAnimation();
    CloseResultsScreen();
    if (!PSM) PSM = Locator::Get<PointSystemManager>();
    engine::Log::Info(engine::Fmt::Format("Next Level index 3: {0}", PSM ? PSM->currentLevel : SceneManagement::LevelIndex()),
                      this);
    SceneManagement::Load(MapScene());
}

// Deactivating the object triggers OnDisable and with it the reset; Hide then takes down the
// canvas, which is held by its own reference.
void ResultScreenController::CloseResultsScreen() {
    gameObject()->SetActive(false);
    Hide();
}

void ResultScreenController::ResetResultsScreen() {
    scoreNum = 0;
    auto reset = [](const engine::Ref<engine::Animator>& a) {
        if (Driven(a)) a->SetTrigger("reset");
    };
    if (auto* own = gameObject()->GetComponent<engine::Animator>(); own && own->isInitialized())
        own->SetTrigger("reset");
    reset(anim);
    reset(leaderboardAnim);
    if (engine::Animator* a = leaderboardAnim.Alive()) a->gameObject()->SetActive(false);
    Trigger(HighscoreAnim, "reset");
    if (engine::Animator* a = HighscoreAnim.Alive()) a->gameObject()->SetActive(false);
    Trigger(goldAnim, "reset");
    AnimatorOf(overAllScoreObj, false);
    Show(finalScoreUI, false);
    if (engine::Transform* t = bonusesUI.Alive()) t->SetLocalPosition({0, 0, 0});
    if (engine::Transform* t = finalScoreLabelUI.Alive()) t->SetLocalPosition({0, 14.47499f, 0});
    if (engine::Animator* a = goldAnim.Alive()) a->gameObject()->SetActive(false);
    doItOnce = true;
    // Only the second and third star can have been unlit, so the first is passed over; min keeps
    // the loop inside a shorter list.
    if (!starsSprites.empty())
        for (size_t i = 1; i < std::min<size_t>(3, stars.size()); ++i)
            if (engine::GameObject* star = stars[i].Alive())
                if (auto* image = star->GetComponent<engine::Image>()) image->sprite = starsSprites[0];
    Show(GoldObject, false);
    AnimatorOf(totalCubesUI, false);
}

// Records for the map where to go next, then leaves through the rate popup or straight to the map.
// With 12 levels, level 11 gives 12 <= 12 and takes that way; level 12 gives 13 and falls through
// to the end, which sets GameFinished.
void ResultScreenController::NextLevel() {
    engine::Time::SetTimeScale(1.0f);
    int levelNumber = SceneManagement::LevelIndex();
    Hide();
    if (engine::Prefs::GetInt("GameFinished", 0) != 1) {
        engine::Prefs::SetInt("LevelToZoom", levelNumber + 1);
        engine::Prefs::SetInt("ComesFromMenu", 1);
    } else {
        engine::Prefs::SetInt("ComesFromMenu", 0);
    }
    LaunchController* launch = LaunchController::Instance.Alive();
    int levelCount = launch ? launch->levelCount() : 12;
    if (levelNumber + 1 <= levelCount) {
        engine::Prefs::Save();
        if (!rateUsGameObject)
            if (auto* rateUs = engine::FindObjectOfType<RateUsManager>(true))
                rateUsGameObject = engine::Ref<engine::GameObject>(rateUs->gameObject());
        if (engine::GameObject* popup = rateUsGameObject.Alive()) {
            popup->SetActive(true);
            return;
        }
        // No popup in this build of the screen: go where its closing would.
        SceneManagement::Load(NextMapScene());
        return;
    }
    engine::Prefs::SetInt("GameFinished", 1);
    engine::Prefs::Save();
    engine::Log::Info(engine::Fmt::Format("PSM level: {0}", UIPointSystem ? UIPointSystem->level : 0), this);
    SceneManagement::Load(NextMapScene());
    if (UIManager* ui = UIManager::instance.Alive()) {
        engine::Transform* root = ui->transform()->root();
        // Hides the first two children at most; min keeps the index in range when the root has
        // fewer.
        for (int i = 0; i < std::min(2, root->childCount()); ++i) root->GetChild(i)->gameObject()->SetActive(false);
    }
}

void ResultScreenController::Retry() {
    Hide();
    UIManager::LoadScene(SceneManagement::Name());
}

void ResultScreenController::GoHome() { UIManager::LoadScene("Menu"); }

void ResultScreenController::Describe(engine::TypeBuilder<ResultScreenController>& t) {
    // Invoke and CancelInvoke pass method names as text, so renaming a step means changing those
    // strings along with its entry here; the compiler does not check them.
    t.Field("parentCanvas", &ResultScreenController::parentCanvas)
        .Field("level", &ResultScreenController::level)
        .Field("pointsCollected", &ResultScreenController::pointsCollected)
        .Field("FinishedLevelLabel", &ResultScreenController::FinishedLevelLabel)
        .Field("dificultyScore", &ResultScreenController::dificultyScore)
        .Field("timeBonusScore", &ResultScreenController::timeBonusScore)
        .Field("levelBonusScore", &ResultScreenController::levelBonusScore)
        .Field("cubesCollected", &ResultScreenController::cubesCollected)
        .Field("goldText", &ResultScreenController::goldText)
        .Field("finalScore", &ResultScreenController::finalScore)
        .Field("finalScoreFly", &ResultScreenController::finalScoreFly)
        .Field("OverAllScore", &ResultScreenController::OverAllScore)
        .Field("CubesScore", &ResultScreenController::CubesScore)
        .Field("resultScreenAnim", &ResultScreenController::resultScreenAnim)
        .Field("anim", &ResultScreenController::anim)
        .Field("leaderboardAnim", &ResultScreenController::leaderboardAnim)
        .Field("HighscoreAnim", &ResultScreenController::HighscoreAnim)
        .Field("GlowAnim", &ResultScreenController::GlowAnim)
        .Field("goldAnim", &ResultScreenController::goldAnim)
        .Field("GoldObject", &ResultScreenController::GoldObject)
        .Field("finalScoreUI", &ResultScreenController::finalScoreUI)
        .Field("overAllScoreObj", &ResultScreenController::overAllScoreObj)
        .Field("totalCubesUI", &ResultScreenController::totalCubesUI)
        .Field("bonusesUI", &ResultScreenController::bonusesUI)
        .Field("finalScoreLabelUI", &ResultScreenController::finalScoreLabelUI)
        .Field("stars", &ResultScreenController::stars)
        .Field("starsSprites", &ResultScreenController::starsSprites)
        .Field("rateUsGameObject", &ResultScreenController::rateUsGameObject)
        .Field("leaderboard", &ResultScreenController::leaderboard)
        .Field("timeBetweenScores", &ResultScreenController::timeBetweenScores)
        .Field("duration", &ResultScreenController::duration)
        .Field("isGoldBonus", &ResultScreenController::isGoldBonus)
        .Field("PSM", &ResultScreenController::PSM)
        .Method("SetScores", &ResultScreenController::SetScores)
        .Method("StartCounters", &ResultScreenController::StartCounters)
        .Method("StartCollectingEnemyBlocksAnimation", &ResultScreenController::StartCollectingEnemyBlocksAnimation)
        .Method("StartLevelFinishBonusAnimation", &ResultScreenController::StartLevelFinishBonusAnimation)
        .Method("StartTimeCompletionBonusAnimation", &ResultScreenController::StartTimeCompletionBonusAnimation)
        .Method("StartDifficultyBonusAnimation", &ResultScreenController::StartDifficultyBonusAnimation)
        .Method("StartFinalScoreAnimation", &ResultScreenController::StartFinalScoreAnimation)
        .Method("StartHighScoreAnimation", &ResultScreenController::StartHighScoreAnimation)
        .Method("StartGoldBonusPoints", &ResultScreenController::StartGoldBonusPoints)
        .Method("StartLeaderboardAnimation", &ResultScreenController::StartLeaderboardAnimation)
        .Method("AddGoldCubes", &ResultScreenController::AddGoldCubes)
        .Method("SetOverAllScore", &ResultScreenController::SetOverAllScore)
        .Method("SetLeaderboardValues", &ResultScreenController::SetLeaderboardValues)
        .Method("ItsDone", &ResultScreenController::ItsDone)
        .Method("NextLevel", &ResultScreenController::NextLevel)
        .Method("Retry", &ResultScreenController::Retry)
        .Method("GoHome", &ResultScreenController::GoHome)
        .Method("ShowLeaderboard", &ResultScreenController::ShowLeaderboard)
        .Method("CancelAnimation", &ResultScreenController::CancelAnimation)
        .Method("PauseGame", &ResultScreenController::PauseGame);
}

}  // namespace game
