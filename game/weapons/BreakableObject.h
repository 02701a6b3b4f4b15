#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

/// A prop that breaks once when its hit points run out: it hides and stops colliding but stays
/// in the scene.
class BreakableObject : public engine::MonoBehaviour {
    VANTREL_TYPE(BreakableObject, engine::MonoBehaviour)

    float hitPoints = 150.0f;
    bool broken = false;
    engine::Ref<engine::Transform> myTransform;

    void ApplyDamage(float damage);

    static void Describe(engine::TypeBuilder<BreakableObject>& t);

private:
    void Start() override;
};

}  // namespace game
