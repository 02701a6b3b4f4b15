#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class UIManager;

/// The survival-mode entry: a button that loads its scene behind the overlay with its own time
/// limit.
class LoadScene : public engine::MonoBehaviour {
    VANTREL_TYPE(LoadScene, engine::MonoBehaviour)

    /// The scene to load; the object's own name when empty.
    std::string LevelToLoad;
    engine::Ref<UIManager> uiManager;
    /// The survival time limit, written into the first level slot.
    int sniperMinutes = 15;
    int sniperSeconds = 0;

    void LoadSniperLevel();

    static void Describe(engine::TypeBuilder<LoadScene>& t) {
        t.Field("LevelToLoad", &LoadScene::LevelToLoad)
            .Field("sniperMinutes", &LoadScene::sniperMinutes)
            .Field("sniperSeconds", &LoadScene::sniperSeconds)
            .Method("LoadSniperLevel", &LoadScene::LoadSniperLevel);
    }

private:
    void Start() override;
};

/// Lays the score interface "UIPointSystem" over the open level once before its first frame.
class LoadLevelAdditive : public engine::MonoBehaviour {
    VANTREL_TYPE(LoadLevelAdditive, engine::MonoBehaviour)
    static void Describe(engine::TypeBuilder<LoadLevelAdditive>&) {}

private:
    void Start() override;
};

}  // namespace game
