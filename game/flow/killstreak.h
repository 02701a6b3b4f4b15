#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/enemies/spawning/IKillStreakCounter.h"
#include "game/player/LogOnce.h"

namespace game {

class FPSPlayer;
class UIManager;

/// The level's kill-streak counter: enemy deaths count into it, and a repeating tick every
/// killTimer seconds shows "double kill!" … "impossible!" on the HUD until the streak runs out.
class killstreak : public engine::MonoBehaviour, public IKillStreakCounter {
    VANTREL_TYPE(killstreak, engine::MonoBehaviour)

    /// Ticks a streak lasts after the last kill, and the seconds between ticks.
    int killTimer = 5;
    /// Ticks left.
    int countdown = 0;
    /// Kills in the current streak.
    int enemiesKilled = 0;
    engine::Ref<FPSPlayer> player;
    /// The player's health, copied each frame.
    float hitpoints = 0.0f;
    engine::Ref<UIManager> managerUI;
    bool doublekill = false, triplekill = false, multikill = false, killingMachine = false,
         carnagekill = false, godlike = false, impossible = false;
    /// The HUD's streak label (UIManager.killStreakText).
    engine::Ref<engine::GameObject> killStreakText;

    void CountKill() override;
    /// One tick: the message of the current count (once per streak), then one tick less.
    void StreakTimer();

    static void Describe(engine::TypeBuilder<killstreak>& t);

private:
    void Start() override;
    void Update() override;
    void ResetStreak();
    /// killTimer, at least 1: a timer of 0 would tick every frame and never run out.
    int Ticks();

    LogOnce missing;
};

}  // namespace game
