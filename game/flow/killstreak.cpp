/*
 * Turns single kills into streak messages on the HUD. CountKill only raises the count and refills
 * the countdown; Update starts a repeating tick once a count is waiting; StreakTimer then reads
 * the count, shows its message and uses up one tick. With killTimer at 5, a lone kill gets its
 * first tick 5 seconds later, and the fifth tick cancels the repetition and clears the streak.
 */
#include "game/flow/killstreak.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "game/core/Locator.h"
#include "game/flow/UIManager.h"
#include "game/player/FPSPlayer.h"

namespace game {

namespace {
// Must equal the name under which Describe registers StreakTimer, since the tick is started,
// queried and cancelled by this string.
constexpr const char* kTick = "StreakTimer";
}  // namespace

void killstreak::Start() {
    player = Locator::Get<FPSPlayer>();
    managerUI = Locator::Get<UIManager>();
    if (UIManager* ui = managerUI.Alive())
        killStreakText = ui->killStreakText;
    else
        missing.Error("killstreak: no interface root; streaks are counted but not shown", this);
    countdown = Ticks();
}

int killstreak::Ticks() {
    if (killTimer >= 1) return killTimer;
    missing.Error("killstreak: killTimer below 1 is taken as 1", this);
    return 1;
}

void killstreak::CountKill() {
    ++enemiesKilled;
    countdown = Ticks();
}

// The tick's period is fixed when it starts. Whenever no tick runs, countdown is back at its full
// value, so it can serve as both the first delay and the interval.
void killstreak::Update() {
    if (FPSPlayer* p = player.Alive()) hitpoints = p->hitPoints;
    bool ticking = IsInvoking(kTick);
    // The player's death clears the streak; the tick runs on.
    if (ticking && hitpoints < 0.0f) ResetStreak();
    // Any count starts the tick: two kills in one frame (a grenade) must not leave the streak
    // waiting for a count of exactly one that never comes.
    if (!ticking && enemiesKilled >= 1)
        InvokeRepeating(kTick, static_cast<float>(countdown), static_cast<float>(countdown));
}

void killstreak::StreakTimer() {
    if (countdown >= 1) {
        struct Step {
            const char* message;
            bool killstreak::*flag;
        };
        static constexpr Step kSteps[] = {
            {"double kill!", &killstreak::doublekill}, {"triple kill!", &killstreak::triplekill},
            {"multi kill!", &killstreak::multikill},   {"kill Machine!", &killstreak::killingMachine},
            {"carnage", &killstreak::carnagekill},     {"godlike!", &killstreak::godlike},
            {"impossible!", &killstreak::impossible},
        };
        if (enemiesKilled >= 2) {
            // The table starts at two kills and its last entry covers eight or more: 3 kills give
            // index 1, "triple kill!", and 12 are cut to 8, index 6, "impossible!". Counts passed
            // between two ticks get no message of their own.
            const Step& step = kSteps[std::min(enemiesKilled, 8) - 2];
            if (!(this->*step.flag)) {
                if (engine::GameObject* label = killStreakText.Alive()) {
                    // Off and on again restarts the label's appearance animation.
                    if (step.flag == &killstreak::doublekill) {
                        label->SetActive(true);
                    } else if (enabled()) {
                        label->SetActive(false);
                        label->SetActive(true);
                    }
                    if (auto* text = label->GetComponentInChildren<engine::Text>(true))
                        text->text = step.message;
                } else {
                    missing.Error("killstreak: no streak label to show", this);
                }
                this->*step.flag = true;
            }
        }
    }
    --countdown;
    if (countdown <= 0) {
        // Once the tick is cancelled, IsInvoking turns false and the next kill lets Update start a
        // new one.
        CancelInvoke(kTick);
        ResetStreak();
    }
}

void killstreak::ResetStreak() {
    doublekill = triplekill = multikill = killingMachine = carnagekill = godlike = impossible = false;
    countdown = Ticks();
    enemiesKilled = 0;
}

void killstreak::Describe(engine::TypeBuilder<killstreak>& t) {
    t.Field("killTimer", &killstreak::killTimer)
        .Field("countdown", &killstreak::countdown)
        .Field("enemiesKilled", &killstreak::enemiesKilled)
        .Field("player", &killstreak::player)
        .Field("hitpoints", &killstreak::hitpoints)
        .Field("managerUI", &killstreak::managerUI)
        .Field("killStreakText", &killstreak::killStreakText)
        .Method("StreakTimer", &killstreak::StreakTimer);
}

}  // namespace game
