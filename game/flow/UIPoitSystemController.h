#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class PointSystemManager;

/// A copy of the run's scores for the result screen and the leaderboard panel.
class UIPoitSystemController : public engine::MonoBehaviour {
    VANTREL_TYPE(UIPoitSystemController, engine::MonoBehaviour)

    engine::Ref<PointSystemManager> pointSystem;
    /// Cube points, finish bonus, time bonus, difficulty bonus, total.
    std::array<int, 5> Scores{1000, 100, 350, 500, 1250};
    int cubesCollected = 0;
    int gold = 0;
    int level = 0;
    int dificulty = 0;
    int overAllScore = 0;
    bool highscoreFlag = false;

    /// Copies from the score keeper when one is known; otherwise keeps the previous numbers.
    void GetScores();

    static void Describe(engine::TypeBuilder<UIPoitSystemController>& t);

private:
    void Awake() override;
    void Start() override;
};

}  // namespace game
