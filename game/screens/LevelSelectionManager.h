#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class LevelSelected;
class NewLevelSelectManager;

/// Zooms the map to the level stored as "LevelToZoom" when the map opens.
class LevelSelectionManager : public engine::MonoBehaviour {
    VANTREL_TYPE(LevelSelectionManager, engine::MonoBehaviour)

    std::vector<engine::Ref<LevelSelected>> levelSelectedList;
    engine::Ref<NewLevelSelectManager> NLSM;
    float timeToWaitForZoom = 0.1f;
    int levelToZoom = 0;

    static void Describe(engine::TypeBuilder<LevelSelectionManager>& t) {
        t.Field("levelSelectedList", &LevelSelectionManager::levelSelectedList);
    }

private:
    void Start() override;
    engine::Routine ZoomInToLevel();
};

}  // namespace game
