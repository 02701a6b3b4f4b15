#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class FPSPlayer;

/// A trigger volume that catches falls out of the level: an enemy that enters dies; the player
/// who enters gets the save-me popup.
class Death : public engine::MonoBehaviour {
    VANTREL_TYPE(Death, engine::MonoBehaviour)

    engine::Ref<FPSPlayer> player;

    /// The player fell out of the level: sets the fell-down flag of the save-me popup's continue
    /// and opens the popup; false without a UI root or its popup.
    static bool OpenSaveMe();

    static void Describe(engine::TypeBuilder<Death>&) {}

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
