#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Switches on the "Destructor" child a short time after the object starts.
class DestructorDelay : public engine::MonoBehaviour {
    VANTREL_TYPE(DestructorDelay, engine::MonoBehaviour)

    /// Scaled seconds.
    float Delay = 0.5f;

    static void Describe(engine::TypeBuilder<DestructorDelay>& t) {
        t.Field("Delay", &DestructorDelay::Delay).Method("StartDestructor", &DestructorDelay::StartDestructor);
    }

    void StartDestructor();

private:
    void Start() override { Invoke("StartDestructor", Delay); }
};

/// Switches on the "Constructor" child a short time after the object starts.
class ConstructorDelay : public engine::MonoBehaviour {
    VANTREL_TYPE(ConstructorDelay, engine::MonoBehaviour)

    /// Scaled seconds.
    float Delay = 0.5f;

    static void Describe(engine::TypeBuilder<ConstructorDelay>& t) {
        t.Field("Delay", &ConstructorDelay::Delay).Method("StartConstructor", &ConstructorDelay::StartConstructor);
    }

    void StartConstructor();

private:
    void Start() override { Invoke("StartConstructor", Delay); }
};

}  // namespace game
