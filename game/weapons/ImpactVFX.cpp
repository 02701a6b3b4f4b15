/*
 * Looks the particle system up once, then polls it each frame; an object without one is never
 * removed here.
 */
#include "game/weapons/ImpactVFX.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace game {

void ImpactVFX::Start() { ps = GetComponent<engine::ParticleSystem>(); }

void ImpactVFX::Update() {
    if (engine::ParticleSystem* p = ps.Alive(); p && !p->IsAlive()) engine::Object::Destroy(gameObject());
}

}  // namespace game
