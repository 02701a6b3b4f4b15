/*
 * Switches a body between animated and physical by changing the rigidbodies and colliders under
 * it. Start leaves it animated, and EnableRagdoll hands it over to physics.
 */
#include "game/enemies/base/RagdollTransitions.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void RagdollTransitions::Describe(engine::TypeBuilder<RagdollTransitions>& t) {
    t.Field("boneParent", &RagdollTransitions::boneParent)
        .Field("excludeExternalModels", &RagdollTransitions::excludeExternalModels)
        .Field("useAutoRootObject", &RagdollTransitions::useAutoRootObject)
        .Method("DisableRagdoll", &RagdollTransitions::DisableRagdoll)
        .Method("EnableRagdoll", &RagdollTransitions::EnableRagdoll);
}

void RagdollTransitions::Start() { DisableRagdoll(); }

void RagdollTransitions::DisableRagdoll() { SetBones(false); }

void RagdollTransitions::EnableRagdoll() {
    // Must come before SetBones, which visits active objects only and would pass over bones that
    // are still switched off.
    if (engine::GameObject* bones = boneParent.Alive()) bones->SetActive(true);
    SetBones(true);
}

void RagdollTransitions::SetBones(bool physical) {
    // Only active parts of the hierarchy, as they were when the switch was asked for.
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(false)) {
        body->SetIsKinematic(!physical);
        if (physical)
            body->WakeUp();
        else
            body->Sleep();
        // Takes one collider from the rigidbody's own object; colliders on objects without a
        // rigidbody keep their settings.
        if (auto* collider = body->gameObject()->GetComponentDerived<engine::Collider>()) {
            collider->SetEnabled(physical);
            collider->SetIsTrigger(!physical);
        }
    }
}

}  // namespace game
