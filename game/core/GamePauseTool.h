#pragma once
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Pause hooks for ads; nothing pauses through them and nothing reads the flag.
class GamePauseTool : public engine::MonoBehaviour {
    VANTREL_TYPE(GamePauseTool, engine::MonoBehaviour)

    static inline bool gamePausedByAd = false;

    static void PauseTheGame() {}
    static void ResumeTheGame() {}
};

}  // namespace game
