/*
 * Switches a referenced box collider back on at entry, undoing the disabling that EdgeClimbTrigger
 * does to its own box on exit.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Re-arms a used ledge when anything enters this volume.
class EdgeClimbTriggerActivate : public engine::MonoBehaviour {
    VANTREL_TYPE(EdgeClimbTriggerActivate, engine::MonoBehaviour)

    engine::Ref<engine::BoxCollider> triggerToActivate;

    static void Describe(engine::TypeBuilder<EdgeClimbTriggerActivate>& t) {
        t.Field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
    }

private:
    void OnTriggerEnter(engine::Collider*) override {
        // An unset or destroyed box is skipped, and one already enabled stays so.
        if (engine::BoxCollider* box = triggerToActivate.Alive()) box->SetEnabled(true);
    }
};

}  // namespace game
