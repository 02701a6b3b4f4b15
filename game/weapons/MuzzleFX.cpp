/*
 * Overwrites the object's scale and roll with fresh random values each frame, so nothing
 * accumulates.
 */
#include "game/weapons/MuzzleFX.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void MuzzleFX::Update() {
    if (engine::Time::timeScale() == 0.0f) return;
    engine::Transform* t = transform();
    // With the default 0.5 the factor lies between 0.5 and 1.5.
    t->SetLocalScale(scaleVector * engine::Random::Range(scaleParam, 3.0f * scaleParam));
    engine::Vector3 e = t->localEulerAngles();
    e.z = engine::Random::Range(0.0f, rotationSpeed * 90.0f);
    t->SetLocalEulerAngles(e);
}

}  // namespace game
