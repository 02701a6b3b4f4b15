#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class FPSPlayer;
class FPSRigidBodyWalker;
class PlayerWeapons;
class Weapon;
class WorldRecenter;

/// An ejected cartridge: the physics shell rides with the gun until it leaves it (after 0.35 s,
/// on a switch, a sprint or a crawl), takes the player's speed when it leaves, spins, plays one
/// landing sound and is removed with its visible twin after the weapon's shell duration, or at
/// once on a platform that carries the player.
class ShellEjection : public engine::MonoBehaviour {
    VANTREL_TYPE(ShellEjection, engine::MonoBehaviour)

    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<engine::GameObject> playerObj, gunObj;
    /// The visible shell, smoothed towards the physics shell every frame.
    engine::Ref<engine::Transform> lerpShell;
    std::vector<engine::Ref<engine::AudioClip>> shellSounds;
    /// The shell still moves with the gun.
    bool parentState = true;
    /// The landing sound was not played yet.
    bool soundState = true;
    float shellRemovalTime = 0.0f;
    int shellDuration = 5;
    float startTime = 0.0f;

    static void Describe(engine::TypeBuilder<ShellEjection>& t);

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Remove();
    void Leave(const engine::Vector3& velocityChange);

    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<WorldRecenter> WorldRecenterComponent;
    engine::Ref<Weapon> WeaponBehaviorComponent;
    engine::Ref<engine::Transform> myTransform, playerObjTransform;
    engine::Vector3 tempPos, tempRot;
    float rotateAmt = 0.0f, shellRotateUp = 0.0f, shellRotateSide = 0.0f;
};

}  // namespace game
