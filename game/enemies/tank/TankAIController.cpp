/*
 * Turns the state held by TankStateController into calls on the tank's attack, idle and movement
 * parts, once per frame. Start gathers those parts and sets up the engine sound; Update then picks
 * the calls by state. Apart from the step from initialized to idle, it leaves state changes to the
 * other parts, for example the lost-sight countdown in AttackController.
 */
#include "game/enemies/tank/TankAIController.h"

#include "engine/reflect/FieldCodec.h"
#include "game/core/Locator.h"
#include "game/enemies/tank/AttackController.h"
#include "game/enemies/tank/TankIdle.h"
#include "game/enemies/tank/TankMovement.h"
#include "game/enemies/tank/TankStateController.h"
#include "game/weapons/CubePickupManager.h"

namespace game {

using AIStates = TankStateController::AIStates;

void TankAIController::Describe(engine::TypeBuilder<TankAIController>& t) {
    t.Field("player", &TankAIController::player)
        .Field("audioFX", &TankAIController::audioFX)
        .Field("CubeManager", &TankAIController::CubeManager);
}

void TankAIController::Start() {
    _tankStateController = GetComponent<TankStateController>();
    _tankIdle = GetComponent<TankIdle>();
    _attackController = GetComponent<AttackController>();
    _tankMovement = GetComponent<TankMovement>();
    idleSound = GetComponent<engine::AudioSource>();
    if (engine::AudioSource* source = idleSound.Alive()) {
        source->clip = Sound(IdleEngine);
        source->loop = true;
        if (source->clip.Alive()) source->Play();
    }
    if (TankStateController* states = _tankStateController.Alive()) player = states->Player();
    if (transform()->childCount() > 0) meshRenderer = transform()->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>();
    // Keeps a manager that the scene or GetTankReferences has already set.
    if (!CubeManager.Alive()) CubeManager = Locator::Get<CubePickupManager>();
}

engine::AudioClip* TankAIController::Sound(Clip slot) {
    auto index = static_cast<size_t>(slot);
    engine::AudioClip* clip = index < audioFX.size() ? audioFX[index].Alive() : nullptr;
    if (!clip) missing.Error("TankAIController: no sound in audioFX slot " + std::to_string(index), this);
    return clip;
}

// Can be called every frame: a clip that is already loaded and playing is left alone, so the sound
// does not restart.
void TankAIController::PlayEngine(Clip slot) {
    engine::AudioSource* source = idleSound.Alive();
    if (!source) return;
    engine::AudioClip* clip = Sound(slot);
    if (!clip) return;
    if (source->clip.Alive() != clip) source->clip = clip;
    if (!source->isPlaying()) source->Play();
}

void TankAIController::Update() {
    TankStateController* states = _tankStateController.Alive();
    AttackController* attack = _attackController.Alive();
    TankIdle* idle = _tankIdle.Alive();
    TankMovement* movement = _tankMovement.Alive();
    // One absent part stops the whole update, so the branches below can use all four pointers
    // unchecked.
    if (!states || !attack || !idle || !movement) {
        missing.Error("TankAIController: the tank lacks one of its parts (state, attack, idle, movement)", this);
        return;
    }
    // Tried again each frame while there is no living player, since the state controller may get
    // its player only after Start.
    if (!player.Alive()) player = states->Player();
    engine::GameObject* target = player.Alive();
    switch (states->myAIState) {
        case AIStates::_Initialized:
            states->myAIState = AIStates::_Idle;
            return;
        case AIStates::_Idle:
            idle->ChooseWayPoint();
            idle->IsNotAiming();
            attack->StopTurretSound();
            // Stops a countdown left over from firing, which would otherwise pull the idle tank
            // into searching.
            attack->SetLostFalse();
            return;
        case AIStates::_Attacking:
            if (!target) return;
            attack->IsAiming(target);
            movement->IsMoving(target->transform());
            attack->SetLostFalse();
            return;
        case AIStates::_Firing:
            // The lost-sight timer is not reset here, unlike in the attacking state, because
            // FireProjectile starts and stops it by what the barrel's ray meets.
            if (!target) return;
            attack->IsAiming(target);
            attack->FireProjectile(target);
            PlayEngine(IdleEngine);
            return;
        case AIStates::_Searching:
            idle->IsAISearching();
            // With no stopping distance the agent drives right up to its destination instead of
            // halting short of it.
            if (engine::NavMeshAgent* agent = states->_agent.Alive()) agent->stoppingDistance = 0.0f;
            return;
        case AIStates::_Death:
            if (burstDone) return;
            // Set before the manager is looked up, so the burst is tried once and a missing
            // manager is not asked for again on later frames.
            burstDone = true;
            if (CubePickupManager* cubes = CubeManager.Alive()) {
                engine::MeshRenderer* hull = meshRenderer.Alive();
                cubes->SpawnBlocks(transform()->position() + engine::Vector3::up(), hull ? hull->material() : nullptr);
            } else {
                missing.Error("TankAIController: no cube manager for the wreck's cubes", this);
            }
            return;
        case AIStates::_Damaged:
            return;
    }
}

}  // namespace game
