/*
 * Copies the player's velocity and its length into fields once per frame, for other code to read.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Follows the player's body speed for the tank's parent object.
class GetVelocity : public engine::MonoBehaviour {
    VANTREL_TYPE(GetVelocity, engine::MonoBehaviour)

    engine::Vector3 velocity;
    float linearVelocity = 0.0f;
    // Set by the scene or by GetTankReferences.
    engine::Ref<engine::Rigidbody> player;

    static void Describe(engine::TypeBuilder<GetVelocity>& t) { t.Field("player", &GetVelocity::player); }

private:
    // Without a living player both values keep their last reading instead of dropping to zero.
    void Update() override {
        engine::Rigidbody* body = player.Alive();
        if (!body) return;
        velocity = body->velocity();
        linearVelocity = velocity.magnitude();
    }
};

}  // namespace game
