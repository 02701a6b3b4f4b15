#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// An older level-complete panel: shows an interstitial and asks the backend for the level's
/// token award when it starts; its buttons retry or move on.
class CompletedLevelScript : public engine::MonoBehaviour {
    VANTREL_TYPE(CompletedLevelScript, engine::MonoBehaviour)

    void TryAgain();
    /// Hides the panel while a next level exists; after the last level it loads the map.
    void NextLevel();
    void GameTrailer() {}

    static void Describe(engine::TypeBuilder<CompletedLevelScript>& t) {
        t.Method("TryAgain", &CompletedLevelScript::TryAgain)
            .Method("NextLevel", &CompletedLevelScript::NextLevel)
            .Method("GameTrailer", &CompletedLevelScript::GameTrailer);
    }

private:
    void Start() override;
};

}  // namespace game
