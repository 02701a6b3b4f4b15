/*
 * Runs the test bot through one level and records how it went. Attach prepares the player's object
 * and notes the scene and start time; Poll then does the watching, frame by frame, until Finish
 * sets the finished flag and logs the outcome. A run ends when the scene changes, when the result
 * screen stays open too long after a clear, or when the player stays down too long. Durations in
 * the outcome use game time, while the two limits use unscaled time, so slowed play does not
 * stretch them.
 */
#include "game/devtools/AIPlayerRun.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/SceneManagement.h"
#include "game/devtools/AIPlayer.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/flow/ABTest_HordeModeManager.h"
#include "game/flow/EnemyCounter.h"
#include "game/player/FPSPlayer.h"

namespace game {

// Anything not cleared prints as "lost", including a level that was left early. The time is
// rounded to one decimal: 83.44 gives "83.4".
std::string FormatOutcome(const AIPlayerOutcome& outcome) {
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", static_cast<double>(outcome.seconds));
    return "bot scene=" + outcome.scene + " result=" + (outcome.cleared ? "cleared" : "lost") + " time=" + time +
           " deaths=" + std::to_string(outcome.deaths) + " kills=" + std::to_string(outcome.kills) +
           " shots=" + std::to_string(outcome.shots);
}

bool AIPlayerRun::Attach() {
    levelScene = SceneManagement::Name();
    outcome = AIPlayerOutcome{};
    outcome.scene = levelScene;
    FPSPlayer* player = engine::FindObjectOfType<FPSPlayer>();
    if (!player) {
        engine::Log::Error("AIPlayerRun: scene '" + levelScene + "' has no player for the bot");
        // Marks the run as over, so Poll does nothing after a failed Attach.
        finished = true;
        return false;
    }
    engine::GameObject* body = player->gameObject();
    if (!body->GetComponent<engine::NavMeshAgent>()) {
        auto* nav = body->AddComponent<engine::NavMeshAgent>();
        // The body's origin sits at the middle of its 2 m capsule; the agent walks its feet.
        nav->baseOffset = 1.0f;
        // Stays off until the bot is switched on; AIPlayer::TakeControls enables it.
        nav->SetEnabled(false);
    }
    AIPlayer* added = body->GetComponent<AIPlayer>();
    if (!added) added = body->AddComponent<AIPlayer>();
    bot = engine::Ref<AIPlayer>(added);
    startTime = engine::Time::time();
    return true;
}

// Compares the enemies seen at the last poll with the container's children now. With A, B and C
// seen, B destroyed and D spawned, kills rises by one, kept holds A and C, and the child count of
// 3 against 2 triggers the listing that adds D.
void AIPlayerRun::CountKills() {
    if (!container) container = engine::Ref<EnemyManager>(engine::FindObjectOfType<EnemyManager>());
    EnemyManager* container = this->container.Alive();
    if (!container) return;
    // An enemy that is destroyed or has left the container counts once as a kill.
    std::vector<engine::Ref<engine::GameObject>> kept;
    for (auto& seen : seenEnemies) {
        if (seen && seen->transform()->IsChildOf(container->transform()))
            kept.push_back(seen);
        else
            ++outcome.kills;
    }
    // Only a change of the count can bring a new enemy: the children are listed again only then.
    int count = container->Children();
    if (count == static_cast<int>(kept.size())) {
        seenEnemies = std::move(kept);
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::Transform* t = container->Item(i);
        if (!t) continue;
        engine::Ref<engine::GameObject> g(t->gameObject());
        bool known = false;
        for (auto& k : kept) known = known || k == g;
        if (!known) kept.push_back(g);
    }
    seenEnemies = std::move(kept);
}

// The order matters: the bot's counters are copied first so that Finish prints current numbers,
// and the scene check precedes CountKills so that enemies vanishing with their level do not count
// as kills.
void AIPlayerRun::Poll() {
    if (finished) return;
    AIPlayer* b = bot.Alive();
    float now = engine::Time::unscaledTime();
    if (b && !b->IsActive() && engine::Time::frameCount() > 0) b->SwitchOn();
    if (b) {
        outcome.deaths = b->dieCounter;
        outcome.shots = b->shots;
    }
    if (SceneManagement::Name() != levelScene) {
        Finish(outcome.cleared ? "left the result screen" : "the level was left");
        return;
    }
    CountKills();
    if (!outcome.cleared && Cleared()) {
        outcome.cleared = true;
        // Frozen here: once cleared, the update further down is no longer reached.
        outcome.seconds = engine::Time::time() - startTime;
        clearedAt = now;
    }
    if (outcome.cleared) {
        if (now - clearedAt > resultLimit) Finish("cleared; the result screen was not left");
        return;
    }
    outcome.seconds = engine::Time::time() - startTime;
    FPSPlayer* player = b ? b->GetComponent<FPSPlayer>() : nullptr;
    bool down = player && player->hitPoints < 1.0f;
    // A negative downSince means the player is up. Going down at 50 and recovering at 55 resets
    // it; going down again at 60 ends the run at the first poll after 70 with the default limit.
    if (!down) {
        downSince = -1.0f;
    } else if (downSince < 0.0f) {
        downSince = now;
    } else if (now - downSince > downLimit) {
        Finish("the player is down with no continue");
    }
}

bool AIPlayerRun::Cleared() {
    // Searches at each poll only until one of the two is found.
    if (!counter && !waves) {
        counter = engine::Ref<EnemyCounter>(engine::FindObjectOfType<EnemyCounter>());
        waves = engine::Ref<ABTest_HordeModeManager>(engine::FindObjectOfType<ABTest_HordeModeManager>());
    }
    if (EnemyCounter* c = counter.Alive(); c && c->completed) return true;
    ABTest_HordeModeManager* waves = this->waves.Alive();
    // The wave clock runs from the mode's start until the last wave has ended.
    return waves && engine::Time::frameCount() > 1 && waves->currentWave == ABTest_HordeModeManager::kWaves - 1 &&
           !waves->isLevelTimeRunning;
}

void AIPlayerRun::Finish(const std::string& why) {
    finished = true;
    engine::Log::Info("AIPlayerRun: " + why + "; " + FormatOutcome(outcome));
}

}  // namespace game
