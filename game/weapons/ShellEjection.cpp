/*
 * Moves an ejected shell as a pair: this object, driven by physics, and lerpShell, which Update
 * eases after it. Start reads the player, gun and weapon references once, so they must be set
 * before it runs; it parents the pair to the gun and applies the spin. FixedUpdate then decides
 * when Leave detaches the pair and when Remove destroys it, while OnCollisionEnter can also end
 * the shell early.
 */
#include "game/weapons/ShellEjection.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/PlayerLayers.h"
#include "game/player/WorldRecenter.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

namespace game {

void ShellEjection::Describe(engine::TypeBuilder<ShellEjection>& t) {
    t.Field("shellSounds", &ShellEjection::shellSounds);
}

void ShellEjection::Start() {
    if (FPSPlayer* p = FPSPlayerComponent.Alive()) {
        FPSWalkerComponent = p->FPSWalkerComponent.Alive() ? p->FPSWalkerComponent.Alive()
                                                           : p->GetComponent<FPSRigidBodyWalker>();
        PlayerWeaponsComponent = p->weaponManager;
        WorldRecenterComponent = p->WorldRecenterComponent.Alive() ? p->WorldRecenterComponent.Alive()
                                                                   : p->GetComponent<WorldRecenter>();
    }
    // Without an active weapon the spin stays 0 and the lifetime keeps its default of 5 s.
    if (PlayerWeapons* holder = PlayerWeaponsComponent.Alive()) WeaponBehaviorComponent = holder->activeWeapon;
    myTransform = transform();
    if (engine::GameObject* body = playerObj.Alive()) playerObjTransform = body->transform();
    // A torque acts for one physics step, so the spin is divided by the step length: at 0.02 s the
    // divisor is 2 and a weapon value of 10 becomes 5. A zero step skips the division.
    float step = engine::Time::fixedDeltaTime() * 100.0f;
    if (Weapon* w = WeaponBehaviorComponent.Alive(); w && step > 0.0f) {
        shellRotateUp = w->shellRotateUp / step;
        shellRotateSide = w->shellRotateSide / step;
        shellDuration = w->shellDuration;
    }
    startTime = engine::Time::time();
    if (engine::GameObject* gun = gunObj.Alive()) {
        transform()->SetParent(gun->transform());
        if (engine::Transform* shown = lerpShell.Alive()) shown->SetParent(gun->transform());
    }
    shellRemovalTime = startTime + static_cast<float>(shellDuration);
    // About half of the shells tumble the other way.
    if (engine::Random::value() < 0.5f) shellRotateUp = -shellRotateUp;
    // The twin starts exactly on the physics shell; otherwise its first frames would sweep in from
    // the zero vector.
    tempPos = transform()->position();
    if (engine::Transform* shown = lerpShell.Alive()) shown->SetPosition(tempPos);
    rotateAmt = 0.1f;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // The spin limit is raised before the torque, so that a fast spin is not cut down to the
        // body's default limit.
        body->SetMaxAngularVelocity(100.0f);
        body->AddRelativeTorque(engine::Vector3::up() * engine::Random::Range(0.1f, 0.175f) * shellRotateSide);
        // With rotateAmt at 0.1 the upper bound is 0.6, so the factor lies between 0.4 and 0.6.
        body->AddRelativeTorque(engine::Vector3::right() * engine::Random::Range(0.4f, 6.0f * rotateAmt) *
                                shellRotateUp);
    }
}

void ShellEjection::Update() {
    engine::Transform* shown = lerpShell.Alive();
    if (!shown) return;
    // At 128 frames per second f is 0.5, and the twin covers half of the remaining way in that
    // frame.
    float f = 64.0f * engine::Time::deltaTime();
    tempPos = engine::Vector3::Lerp(tempPos, transform()->position(), f);
    shown->SetPosition(tempPos);
    engine::Vector3 e = transform()->eulerAngles();
    // Each axis is eased as an angle, so going from 350 to 10 degrees turns through 0 and not back
    // through 180.
    tempRot = engine::Vector3(engine::Mathf::LerpAngle(tempRot.x, e.x, f), engine::Mathf::LerpAngle(tempRot.y, e.y, f),
                              engine::Mathf::LerpAngle(tempRot.z, e.z, f));
    shown->SetEulerAngles(tempRot);
}

void ShellEjection::Remove() {
    // The twin is not a child of this object, so it has to be destroyed separately or it would
    // stay behind.
    if (engine::Transform* shown = lerpShell.Alive()) engine::Object::Destroy(shown->gameObject());
    engine::Object::Destroy(gameObject());
}

void ShellEjection::Leave(const engine::Vector3& velocityChange) {
    transform()->SetParent(nullptr);
    if (engine::Transform* shown = lerpShell.Alive()) shown->SetParent(nullptr);
    // A velocity change ignores the body's mass, so the shell gains exactly the speed passed in.
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->AddForce(velocityChange, engine::ForceMode::VelocityChange);
    parentState = false;
}

void ShellEjection::FixedUpdate() {
    float now = engine::Time::time();
    // Tested before parentState, so the lifetime also ends a shell that is still attached to the
    // gun.
    if (now > shellRemovalTime) {
        Remove();
        return;
    }
    if (!parentState) return;
    FPSRigidBodyWalker* w = FPSWalkerComponent.Alive();
    engine::Transform* body = playerObjTransform.Alive();
    if (!w || !body) return;
    engine::Vector3 v;
    if (auto* rb = body->gameObject()->GetComponent<engine::Rigidbody>()) v = rb->velocity();
    WorldRecenter* recenter = WorldRecenterComponent.Alive();
    engine::Transform* parent = body->parent();
    engine::GameObject* main = w->mainObj.Alive();
    // True when the player sits at its usual place in the hierarchy: at the root if the prefab
    // root was removed, otherwise directly under mainObj. Any other parent, or no recenter
    // component, leads to the 0.5 s branch.
    bool normalPlace = recenter && ((recenter->removePrefabRoot && !parent) ||
                                    (!recenter->removePrefabRoot && main && parent == main->transform()));
    if (normalPlace) {
        PlayerWeapons* holder = PlayerWeaponsComponent.Alive();
        // The player's horizontal velocity is handed on only while sprintActive and canRun are
        // both false; in the other cases the shell is released with no added speed.
        if (now - startTime > 0.35f || (holder && holder->switching) || (w->sprintActive && !w->cancelSprint) ||
            (w->prone && w->moving && w->grounded))
            Leave(!w->sprintActive && !w->canRun ? engine::Vector3(v.x, 0.0f, v.z) : engine::Vector3());
    } else if (now - startTime > 0.5f) {
        // Here the vertical speed is passed on as well, so the shell keeps up with a player who is
        // being carried up or down.
        Leave(v);
    }
}

void ShellEjection::OnCollisionEnter(const engine::Collision& collision) {
    if (soundState) {
        if (!shellSounds.empty())
            if (engine::AudioClip* clip =
                    shellSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shellSounds.size())))]
                        .Alive())
                engine::AudioSource::PlayClipAtPoint(clip, transform()->position(), 0.75f);
        // Cleared even if the list is empty or the drawn clip is gone, so only the first contact
        // can make a sound.
        soundState = false;
    }
    if (collision.gameObject && collision.gameObject->layer == kPlatformLayer) Remove();
}

}  // namespace game
