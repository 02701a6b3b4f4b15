#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace game {

class ABTest_HordeModeManager;
class AIPlayer;
class EnemyCounter;
class EnemyManager;

/// What a developer run of the bot on one scene came to.
struct AIPlayerOutcome {
    std::string scene;
    bool cleared = false;
    /// Game seconds from the bot's start to the level's end (or to the end of the run).
    float seconds = 0.0f;
    int deaths = 0;
    int kills = 0;
    /// Shots the player's weapons fired.
    int shots = 0;
};

/// The one line a run prints: "bot scene=Level1 result=cleared time=83.4 deaths=0 kills=4 shots=57".
std::string FormatOutcome(const AIPlayerOutcome& outcome);

/// A developer run of the test bot on the loaded level: puts the bot on the player, switches it
/// on once its start has run, and watches the level until it ends. Polled once after every frame.
class AIPlayerRun {
public:
    /// The player is down with no continue this long (real seconds): the run is lost.
    float downLimit = 10.0f;
    /// After the level is cleared, the result screen gets this long (real seconds) to be left.
    float resultLimit = 40.0f;

    /// Finds the player in the active scene and adds the bot (and a navigation agent when the
    /// player has none). False, logged, when the scene has no player.
    bool Attach();
    void Poll();
    bool Finished() const { return finished; }
    const AIPlayerOutcome& Outcome() const { return outcome; }
    AIPlayer* Bot() const { return bot.Alive(); }

private:
    void Finish(const std::string& why);
    void CountKills();
    /// A mission level is cleared when its enemy counter completes, the survival yard when its
    /// last wave has ended.
    bool Cleared();

    engine::Ref<AIPlayer> bot;
    engine::Ref<EnemyManager> container;
    engine::Ref<EnemyCounter> counter;
    engine::Ref<ABTest_HordeModeManager> waves;
    std::string levelScene;
    std::vector<engine::Ref<engine::GameObject>> seenEnemies;
    AIPlayerOutcome outcome;
    float startTime = 0.0f;
    float downSince = -1.0f;
    float clearedAt = -1.0f;
    bool finished = false;
};

}  // namespace game
