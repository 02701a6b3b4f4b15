#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/InterfaceRef.h"

namespace game {

class CubePickupManager;
class ISightRange;
class RemoveBody;

/// The health of the legacy waypoint soldier, and its death: a cube burst, the gun drop of its
/// dead-body template, and the removal of the soldier.
class CharacterDamage : public engine::MonoBehaviour {
    VANTREL_TYPE(CharacterDamage, engine::MonoBehaviour)

    engine::Ref<CubePickupManager> cubeManager;
    /// The soldier's brain on the same object; its sight range widens with every hit. May be absent.
    InterfaceRef<ISightRange> AIComponent;
    /// Scene setting, not read.
    engine::Ref<RemoveBody> RemoveBodyComponent;
    /// Current health; the scene value is scaled once by the difficulty before the first frame.
    float hitPoints = 100.0f;
    /// Dead-body template; only its RemoveBody's gun pickup is used.
    engine::Ref<engine::Transform> deadReplacement;
    /// Scene settings, not read.
    int EnemyCounters = 0;
    /// Played where the soldier dies; may be empty.
    engine::Ref<engine::AudioClip> dieSound;
    /// Death destroys the parent object instead of this one.
    bool notParent = false;
    /// Scene settings, not read.
    bool removeBody = false;
    float bodyStayTime = 15.0f;
    engine::Color OriginalColour = engine::Color::white();
    engine::Ref<engine::SkinnedMeshRenderer> m_SkinnedMeshRenderer;
    /// The running red flash, if any.
    engine::RoutineId flashCorountine;

    engine::Vector3 position() const;

    /// The damage entry; the two vectors are not used.
    void ApplyDamage(float damage, engine::Vector3 attackDir, engine::Vector3 attackerPos);
    /// Answer to "Die" (a killing hit, or a kill zone whatever the health). Runs once.
    void Die();
    /// Answer to "RecalculateDifficulty": hitPoints / previous multiplier × current multiplier.
    void RecalculateDifficulty();
    /// Red for 0.5 s of game time.
    engine::Routine FlashDamage();

    static void Describe(engine::TypeBuilder<CharacterDamage>& t);

private:
    void Start() override;

    bool dead = false;
};

}  // namespace game
