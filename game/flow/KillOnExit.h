#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A trigger volume the player must not leave: leaving it opens the save-me popup.
class KillOnExit : public engine::MonoBehaviour {
    VANTREL_TYPE(KillOnExit, engine::MonoBehaviour)

    static void Describe(engine::TypeBuilder<KillOnExit>&) {}

private:
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
