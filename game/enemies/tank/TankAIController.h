#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class AttackController;
class CubePickupManager;
class TankIdle;
class TankMovement;
class TankStateController;

/// Carries out the tank's state every frame and plays its engine sounds.
class TankAIController : public engine::MonoBehaviour {
    VANTREL_TYPE(TankAIController, engine::MonoBehaviour)

    /// The clips by slot.
    enum Clip { IdleEngine = 0, Shot = 1, TurretTurning = 2, Driving = 3 };

    engine::Ref<TankStateController> _tankStateController;
    engine::Ref<TankIdle> _tankIdle;
    engine::Ref<AttackController> _attackController;
    engine::Ref<TankMovement> _tankMovement;
    engine::Ref<engine::GameObject> player;
    /// [0] idle engine, [1] shot, [2] turret turning, [3] driving.
    std::vector<engine::Ref<engine::AudioClip>> audioFX;
    engine::Ref<engine::AudioSource> idleSound;
    /// Where the wreck's cubes come from; the locator's when the scene leaves it empty.
    engine::Ref<CubePickupManager> CubeManager;
    /// The hull's renderer, whose material colours the cubes.
    engine::Ref<engine::MeshRenderer> meshRenderer;
    /// The wreck's cube burst was made.
    bool burstDone = false;

    /// The clip of a slot; nullptr (logged once) when the scene gave none.
    engine::AudioClip* Sound(Clip slot);
    /// Loads the clip of `slot` into the engine source when another is loaded, and plays it.
    void PlayEngine(Clip slot);

    static void Describe(engine::TypeBuilder<TankAIController>& t);

private:
    void Start() override;
    void Update() override;

    LogOnce missing;
};

}  // namespace game
