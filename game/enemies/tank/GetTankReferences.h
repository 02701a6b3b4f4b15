#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class GetVelocity;
class TankAIController;
class TankStateController;

/// Wires the tank (the second child of this object) to the player and the cube manager.
class GetTankReferences : public engine::MonoBehaviour {
    VANTREL_TYPE(GetTankReferences, engine::MonoBehaviour)

    engine::Ref<GetVelocity> _gv;
    engine::Ref<TankStateController> _tsc;
    engine::Ref<TankAIController> _taic;

    /// The player is the locator's; each missing part is logged and the rest still wired.
    void SetTankReferences();

    static void Describe(engine::TypeBuilder<GetTankReferences>& t);
};

}  // namespace game
