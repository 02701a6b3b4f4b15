/*
 * Turns its object by rate times frame time, so the speed stays the same at any frame rate.
 */
#include "app/SampleSpinner.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace vantrel {

void SampleSpinner::Describe(engine::TypeBuilder<SampleSpinner>& b) {
    b.Field("degreesPerSecond", &SampleSpinner::degreesPerSecond);
}

void SampleSpinner::Update() { transform()->Rotate(degreesPerSecond * engine::Time::deltaTime()); }

}  // namespace vantrel
