#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"
#include "game/weapons/BlastTargets.h"

namespace game {

class WorldRecenter;

/// A proximity mine. One instance sits on the mine body; another on its child with the trigger
/// sphere (`isRadiusCollider`). Stepping in beeps, then blows up; a shot or a chained blast blows
/// it up at once, and the blast follows after `damageDelay`.
class MineExplosion : public engine::MonoBehaviour, public BlastTargets {
    VANTREL_TYPE(MineExplosion, engine::MonoBehaviour)

    /// Damage to every object handled (not reduced by distance).
    float explosionDamage = 200.0f;
    /// Seconds (scaled) of the warning or of the delay before the blast.
    float damageDelay = 0.2f;
    /// Impulse per unit of mass.
    float blastForce = 15.0f;
    /// The trigger sphere's radius, taken at start.
    float radius = 0.0f;
    bool isRadiusCollider = false;
    engine::LayerMask blastMask = engine::LayerMask(-1);
    /// Ground layers the mine settles on.
    engine::LayerMask initPosMask = engine::LayerMask(1);
    engine::Ref<engine::Transform> explosionEffect;
    engine::Ref<engine::AudioClip> explosionFX, beepFx;
    /// Something entered the trigger sphere (the beep comes first).
    bool triggered = false;
    bool detonated = false;
    bool audioPlayed = false;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<WorldRecenter> WorldRecenterComponent;
    engine::RaycastHit hit, hitInit;

    /// On the mine body only: blows up without the warning; the amount is ignored.
    void ApplyDamage(float damage);
    engine::Routine Detonate();

    static void Describe(engine::TypeBuilder<MineExplosion>& t);

private:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void DisableTriggerSphere();
    void Blast();

    bool blasted = false;
    LogOnce missing;
};

}  // namespace game
