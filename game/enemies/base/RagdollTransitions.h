#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Switches a body's bones between animated (kinematic, asleep, trigger colliders) and physical.
class RagdollTransitions : public engine::MonoBehaviour {
    VANTREL_TYPE(RagdollTransitions, engine::MonoBehaviour)

    /// The object holding the ragdoll bones; activated by EnableRagdoll.
    engine::Ref<engine::GameObject> boneParent;
    /// Not read.
    std::vector<engine::Ref<engine::GameObject>> excludeExternalModels;
    bool useAutoRootObject = true;

    /// Bones follow the animation; also run before the first frame.
    virtual void DisableRagdoll();
    /// Bones fall under physics (bound in scenes).
    virtual void EnableRagdoll();
    virtual void Main() {}

    static void Describe(engine::TypeBuilder<RagdollTransitions>& t);

protected:
    void Start() override;

private:
    void SetBones(bool physical);
};

}  // namespace game
