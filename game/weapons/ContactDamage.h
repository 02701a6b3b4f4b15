#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/weapons/BlastTargets.h"

namespace game {

/// A launched projectile's hit (a wand's bolt): on its first contact it hands `damage` to what it
/// struck by the blasts' rule of physics layers, shows its effect and removes itself. Nothing that
/// misses flies for ever: it goes after `lifeTime`.
class ContactDamage : public engine::MonoBehaviour, public BlastTargets {
    VANTREL_TYPE(ContactDamage, engine::MonoBehaviour)

    float damage = 50.0f;
    /// Seconds (scaled) before a projectile that hit nothing is removed.
    float lifeTime = 10.0f;
    /// Shown where the projectile struck, for 2 s; may be empty.
    engine::Ref<engine::GameObject> hitEffect;

    static void Describe(engine::TypeBuilder<ContactDamage>& t) {
        t.Field("damage", &ContactDamage::damage)
            .Field("lifeTime", &ContactDamage::lifeTime)
            .Field("hitEffect", &ContactDamage::hitEffect);
    }

private:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool struck = false;
};

}  // namespace game
