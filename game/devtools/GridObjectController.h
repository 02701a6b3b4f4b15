#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// One trigger cell of the bot's sensor grid: records in the bot's detection slot of its cell the
/// object whose collider last entered, and clears the slot when any collider leaves.
class GridObjectController : public engine::MonoBehaviour {
    VANTREL_TYPE(GridObjectController, engine::MonoBehaviour)

    /// The cell number, read from the object's name after "gridOBJ"; -1 when it carries none.
    int index = -1;

    /// The cell number a cell's name carries ("gridOBJ3" gives 3), -1 for any other name.
    static int IndexFromName(const std::string& name);

    static void Describe(engine::TypeBuilder<GridObjectController>& t) { t.Field("index", &GridObjectController::index); }

private:
    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void Store(engine::GameObject* seen);
};

}  // namespace game
