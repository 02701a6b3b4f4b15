/*
 * Takes a snapshot of the run's scores from the PointSystemManager found through the Locator, so
 * later changes there show up here only after another GetScores call.
 */
#include "game/flow/UIPoitSystemController.h"

#include "game/core/Locator.h"
#include "game/flow/PointSystemManager.h"

namespace game {

void UIPoitSystemController::Awake() { Locator::Add(this, false); }

void UIPoitSystemController::Start() {
    if (!pointSystem) pointSystem = Locator::Get<PointSystemManager>();
    GetScores();
}

void UIPoitSystemController::GetScores() {
    // Looked up again because a call can come before Start, or after a lookup that found nothing.
    if (!pointSystem) pointSystem = Locator::Get<PointSystemManager>();
    PointSystemManager* p = pointSystem.Alive();
    if (!p) return;
    level = p->currentLevel;
    dificulty = p->dificultyLevel;
    // The total is copied as the keeper holds it, not summed here from the four parts.
    Scores = {p->CollectingEnemyBlocks, p->LevelFinishBonus, p->TimeCompletionBonus, p->DifficultyBonus, p->TotalPoints};
    cubesCollected = p->EnemyBlocksCollected;
    gold = p->Gold;
    highscoreFlag = p->isHighScore;
    overAllScore = p->overallScore;
}

void UIPoitSystemController::Describe(engine::TypeBuilder<UIPoitSystemController>& t) {
    t.Field("pointSystem", &UIPoitSystemController::pointSystem).Method("GetScores", &UIPoitSystemController::GetScores);
}

}  // namespace game
