#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A clickable platform of a level-select map (platforms 1 to 6 on each map).
class LevelSelected : public engine::MonoBehaviour {
    VANTREL_TYPE(LevelSelected, engine::MonoBehaviour)

    int level = 1;
    bool isLocked = true;
    /// Set by the map at start: this platform is on the second map.
    bool isSecondScreen = false;

    void SetLevelSelected() { SetLevelSelected(level); }
    void SetLevelSelected(int levelToZoom);
    void UnlockLevel() { isLocked = false; }
    bool GetState() const { return isLocked; }

    static void Describe(engine::TypeBuilder<LevelSelected>& t) {
        t.Field("level", &LevelSelected::level)
            .Field("isLocked", &LevelSelected::isLocked)
            .Method("SetLevelSelected", &LevelSelected::SetLevelSelected_);
    }

private:
    void SetLevelSelected_() { SetLevelSelected(); }
    void OnMouseDown() override { SetLevelSelected(); }
};

}  // namespace game
