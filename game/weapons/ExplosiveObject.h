#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"
#include "game/weapons/BlastTargets.h"

namespace game {

class Stats;

/// An explosive prop (a barrel): when its health runs out, or when told to, it detonates after a
/// short delay and damages what its blast reaches, less with distance.
class ExplosiveObject : public engine::MonoBehaviour, public BlastTargets {
    VANTREL_TYPE(ExplosiveObject, engine::MonoBehaviour)

    /// The prop's own health; running out starts the detonation.
    engine::Ref<Stats> stats;
    /// Damage at the centre, falling linearly to 0 at `radius`.
    float explosionDamage = 200.0f;
    /// Seconds (scaled) from the start of the detonation to the blast.
    float damageDelay = 0.2f;
    /// Damage for the object being handled.
    float explosionDamageAmt = 0.0f;
    /// Impulse per unit of mass.
    float blastForce = 15.0f;
    /// Metres.
    float radius = 7.0f;
    engine::LayerMask blastMask = engine::LayerMask(-1);
    engine::Ref<engine::Transform> explosionEffect;
    /// Heights of the effect's children above the prop ("Shockwave" and the others).
    float explosionHeight = 0.4f;
    float shockwaveHeight = 0.45f;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Collider> collider;
    bool detonated = false;
    bool audioPlayed = false;
    engine::RaycastHit hit;

    /// Answer to "Damage": the prop's health takes the hit.
    void Damage(float damage);
    /// Starts the detonation unless started.
    void Explode();
    /// No-more-health listener: starts the detonation unless started or still alive.
    void Dead();
    engine::Routine Detonate();

    static void Describe(engine::TypeBuilder<ExplosiveObject>& t);

private:
    void Start() override;
    void Update() override;
    void StartDetonation();
    void HideRenderers();
    void ShowEffect();
    void Blast();

    LogOnce missing;
};

}  // namespace game
