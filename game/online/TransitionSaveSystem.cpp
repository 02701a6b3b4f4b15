/*
 * Passes the game's progress to the Android hand-over plug-in and logs the answers. Each request
 * goes through Ask, which makes the plug-in call and tells a refusal from a call that never
 * happened. The first instance to start outlives scene loads and offers itself through
 * IHandOverSave, and starting also sends an InsertGame. Only the finished-game report writes to
 * the preferences.
 */
#include "game/online/TransitionSaveSystem.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Application.h"
#include "game/core/SceneManagement.h"
#include "platform/android/TransitionPlugin.h"

namespace game {

namespace {
constexpr const char* kProblem = "There was a problem when saving the game";

/// The plug-in's answer; a failed call is logged and reads as false, nothing else happens.
bool Ask(const std::string& operation, std::vector<std::string> args, bool& called) {
    // The plug-in gets the application identifier as its first argument: 10 coins, 2 medals and
    // chest "x" go out as identifier, "10", "2", "x".
    args.insert(args.begin(), engine::Application::identifier());
    platform::TransitionPlugin::Result r = platform::TransitionPlugin::Invoke(operation, args);
    called = r.called;
    if (!r.called) engine::Log::Warning("TransitionSaveSystem: " + operation + " was not called: " + r.error);
    return r.value;
}
std::string TrueFalse(bool v) { return v ? "True" : "False"; }
}  // namespace

void TransitionSaveSystem::Start() {
    if (!instance) {
        instance = engine::Ref<TransitionSaveSystem>(this);
        engine::Object::DontDestroyOnLoad(gameObject());
        IHandOverSave::Offer(this);
    } else if (instance.get() != this) {
        engine::Object::Destroy(gameObject());
    }
    InsertGame();
}

bool TransitionSaveSystem::InsertGame() {
    engine::Log::Info("INSERTING GAME?");
    engine::Log::Info("SAVING");
    bool called = false;
    gameSaved = Ask("InsertGame", {}, called);
    if (called && !gameSaved) engine::Log::Info(kProblem);
    return gameSaved;
}

// Sends the same InsertGame operation as the start does, but leaves gameSaved alone.
void TransitionSaveSystem::SaveData() {
    bool called = false;
    bool saved = Ask("InsertGame", {}, called);
    if (called) engine::Log::Info("SAVED GAME " + TrueFalse(saved));
}

void TransitionSaveSystem::SaveFinishedGame(int earnedCoins, int earnedMedals,
                                            const std::string& earnedChest) {
    bool called = false;
    bool saved = Ask("SaveFinishedGame",
                     {std::to_string(earnedCoins), std::to_string(earnedMedals), earnedChest}, called);
    // Without an answer the earlier "TransitionFinished" value must stay, so that a new 0 stands
    // for a refusal and not for a failed call.
    if (!called) return;
    engine::Prefs::SetInt("TransitionFinished", saved ? 1 : 0);
    engine::Prefs::Save();
    engine::Log::Info("SAVED GAME " + TrueFalse(saved));
}

void TransitionSaveSystem::Level6Finished() {
    bool called = false;
    // Ask has to stand on the left of &&, since it fills called before the right side reads it; a
    // failed call thus gets no second message here.
    if (!Ask("Level6Finished", {}, called) && called) engine::Log::Info(kProblem);
}

void TransitionSaveSystem::UpdateData() {
    bool called = false;
    bool updated = Ask("FinishGame", {"5000"}, called);
    if (called) engine::Log::Info("UPDATED GAME " + TrueFalse(updated));
}

void TransitionSaveSystem::LoadScene() { SceneManagement::Load("Cinematic"); }

void TransitionSaveSystem::PrintData() { engine::Log::Info("INFO "); }

void TransitionSaveSystem::Describe(engine::TypeBuilder<TransitionSaveSystem>& t) {
    t.Method("SaveData", &TransitionSaveSystem::SaveData)
        .Method("Level6Finished", &TransitionSaveSystem::Level6Finished)
        .Method("UpdateData", &TransitionSaveSystem::UpdateData)
        .Method("LoadScene", &TransitionSaveSystem::LoadScene)
        .Method("PrintData", &TransitionSaveSystem::PrintData);
}

}  // namespace game
