#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

/// One grenade. A thrown hand grenade explodes a fixed time after the throw and goes back to its
/// pool; one fired from the launcher explodes once, on its first contact, and is destroyed. While
/// it explodes, everything that enters its damage area is hurt by layer: enemies, the player and
/// the player's targets among the props. Children: 0 the damage area, 1 the explosion effect.
class BlockyGranadeController : public engine::MonoBehaviour {
    VANTREL_TYPE(BlockyGranadeController, engine::MonoBehaviour)

    /// Set by a throw; starts the timer on the next frame.
    bool activate = false;
    float timeToExplode = 3.0f;
    /// Length of the explosion; replaced by the explosion sound's length before the first frame.
    float timeToBeDestroyed = 2.0f;
    engine::Ref<engine::AudioSource> audioSource;
    /// Damage of one contact with the explosion.
    float damage = 50.0f;
    /// Contacts deal damage while set.
    bool activateDamage = false;
    /// Fired by the launcher weapon rather than thrown.
    bool isFromLauncher = false;
    engine::Ref<engine::Rigidbody> RB;
    /// The explosion does not hurt the player.
    bool isChristmasWeap = false;
    /// The visible body; the grenade's own renderer when not set.
    engine::Ref<engine::MeshRenderer> ChildMesh;

    /// The explosion is under way (from its start until the grenade is reset or destroyed).
    bool exploding() const { return explodingNow; }

    void ActivateDMGDelayed();
    void Bumm();
    void BummFromLauncher();
    void ResetGranade();
    engine::Routine ActivateExplosion();
    engine::Routine ActivateExplosionFromLauncher();

    static void Describe(engine::TypeBuilder<BlockyGranadeController>& t);

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void DamageByLayer(engine::GameObject& target);
    engine::MeshRenderer* Body() const;
    void SetChildrenActive(bool on);
    void ActivateChild(int index, bool on);

    bool explodingNow = false;
    /// A launched grenade explodes once, whatever else it touches afterwards.
    bool launchedExplosion = false;
    LogOnce missing;
};

}  // namespace game
