#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// A one-time push of its body along the camera's view, in its first physics step.
class AddForceRBody : public engine::MonoBehaviour {
    VANTREL_TYPE(AddForceRBody, engine::MonoBehaviour)

    float thrustback = 0.0f;
    float thrustup = 0.0f;
    engine::Ref<engine::Rigidbody> rb;
    bool shouldIthrow = true;

    static void Describe(engine::TypeBuilder<AddForceRBody>& t) {
        t.Field("thrustback", &AddForceRBody::thrustback).Field("thrustup", &AddForceRBody::thrustup);
    }

private:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
