#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class FPSPlayer;

/// Shows the scope's lens only while the player is not aiming.
class deactivateLens : public engine::MonoBehaviour {
    VANTREL_TYPE(deactivateLens, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> Lens;
    engine::Ref<FPSPlayer> player;

    static void Describe(engine::TypeBuilder<deactivateLens>& t) { t.Field("Lens", &deactivateLens::Lens); }

private:
    void Start() override;
    void Update() override;
};

}  // namespace game
