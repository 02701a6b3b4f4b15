#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/flow/IHandOverSave.h"

namespace game {

/// The bridge to the maker's hand-over plug-in, kept across scene loads. Every call that fails
/// (always, off Android) is logged and skipped; none ever stops its caller.
class TransitionSaveSystem : public engine::MonoBehaviour, public IHandOverSave {
    VANTREL_TYPE(TransitionSaveSystem, engine::MonoBehaviour)

    static inline engine::Ref<TransitionSaveSystem> instance;

    /// Result of the last registration.
    bool gameSaved = false;

    bool InsertGame();
    void SaveData();
    /// Reports a finished hand-over; the answer is kept in "TransitionFinished" (1 or 0).
    void SaveFinishedGame(int earnedCoins, int earnedMedals, const std::string& earnedChest);
    void Level6Finished() override;
    void UpdateData();
    void LoadScene();
    void PrintData();
    /// The plug-in's game status; nothing asks it, so it is empty.
    std::string GetGame() const { return {}; }

    static void Describe(engine::TypeBuilder<TransitionSaveSystem>& t);

private:
    void Start() override;
};

}  // namespace game
