#pragma once
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace vantrel {

/// Turns its object at a steady rate (a sample scene behaviour).
class SampleSpinner : public engine::MonoBehaviour {
    VANTREL_TYPE(SampleSpinner, engine::MonoBehaviour)
    static void Describe(engine::TypeBuilder<SampleSpinner>& b);

    /// Degrees per second about each local axis.
    engine::Vector3 degreesPerSecond{0, 45, 0};

private:
    void Update() override;
};

}  // namespace vantrel
