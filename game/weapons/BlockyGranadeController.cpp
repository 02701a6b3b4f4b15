/*
 * Runs a grenade from arming through explosion to clean-up. A throw sets activate, Update turns
 * that into the timed routine, and the routine calls Bumm and finally ResetGranade, which
 * deactivates the object for reuse. A launcher grenade has no timer: a collision or an enemy's
 * trigger contact starts the other routine, which ends by destroying the object. OnTriggerEnter
 * passes what it meets to DamageByLayer only while activateDamage and explodingNow are both set.
 */
#include "game/weapons/BlockyGranadeController.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerLayers.h"
#include "game/weapons/BreakableObject.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/MineExplosion.h"
#include "game/weapons/Stats.h"

namespace game {

namespace {
// Matches on part of the name, so "WorldLimitNorth" counts as well; a null object is no limit.
bool WorldLimit(const engine::GameObject* g) { return g && g->name.find("WorldLimit") != std::string::npos; }
}  // namespace

void BlockyGranadeController::Describe(engine::TypeBuilder<BlockyGranadeController>& t) {
    t.Field("timeToExplode", &BlockyGranadeController::timeToExplode)
        .Field("timeToBeDestroyed", &BlockyGranadeController::timeToBeDestroyed)
        .Field("audioSource", &BlockyGranadeController::audioSource)
        .Field("damage", &BlockyGranadeController::damage)
        .Field("isFromLauncher", &BlockyGranadeController::isFromLauncher)
        .Field("RB", &BlockyGranadeController::RB)
        .Field("isChristmasWeap", &BlockyGranadeController::isChristmasWeap)
        .Field("ChildMesh", &BlockyGranadeController::ChildMesh)
        .Method("ActivateDMGDelayed", &BlockyGranadeController::ActivateDMGDelayed)
        .Method("Bumm", &BlockyGranadeController::Bumm)
        .Method("BummFromLauncher", &BlockyGranadeController::BummFromLauncher)
        .Method("ResetGranade", &BlockyGranadeController::ResetGranade)
        .Method("ActivateExplosion", &BlockyGranadeController::ActivateExplosion)
        .Method("ActivateExplosionFromLauncher", &BlockyGranadeController::ActivateExplosionFromLauncher);
}

// The sound decides how long the explosion lasts: a 2.4 s clip gives 2.4 s, while without a clip
// the field keeps its value and the lack is logged.
void BlockyGranadeController::Start() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    engine::AudioSource* source = audioSource.Alive();
    if (source && source->clip)
        timeToBeDestroyed = source->clip->length();
    else
        missing.Error("BlockyGranadeController: no explosion sound; the explosion lasts " +
                          engine::Fmt::Format("{0}", timeToBeDestroyed) + " s",
                      this);
    // Contacts hurt only once the explosion has begun, so the delayed arming of the first throw
    // is not scheduled.
    if (!RB) RB = GetComponent<engine::Rigidbody>();
}

void BlockyGranadeController::Update() {
    if (isFromLauncher || !activate) return;
    engine::Log::Info("Granade activated", this);
    // Cleared before the routine starts, so one throw starts one timer; left set, it would start
    // another on every frame.
    activate = false;
    StartRoutine("ActivateExplosion", ActivateExplosion());
}

void BlockyGranadeController::OnDisable() {
    // Deactivation stops the routines: a pooled grenade is ready for its next throw.
    explodingNow = false;
}

// Arms only while an explosion is under way, so a call that arrives after ResetGranade changes
// nothing.
void BlockyGranadeController::ActivateDMGDelayed() {
    if (explodingNow) activateDamage = true;
}

engine::MeshRenderer* BlockyGranadeController::Body() const {
    if (engine::MeshRenderer* r = ChildMesh.Alive()) return r;
    return GetComponent<engine::MeshRenderer>();
}

// Checks the index against the child count first, so a grenade with a single child still switches
// child 0 and only logs for child 1.
void BlockyGranadeController::ActivateChild(int index, bool on) {
    engine::Transform* t = transform();
    if (index >= t->childCount()) {
        missing.Error("BlockyGranadeController: the grenade needs a damage area and an explosion as children", this);
        return;
    }
    t->GetChild(index)->gameObject()->SetActive(on);
}

void BlockyGranadeController::SetChildrenActive(bool on) {
    ActivateChild(0, on);
    ActivateChild(1, on);
}

// Does not set activateDamage itself. Both routines set it just before the call, so contacts
// already count when the damage area is switched on.
void BlockyGranadeController::Bumm() {
    explodingNow = true;
    if (engine::MeshRenderer* r = Body()) r->SetEnabled(false);
    SetChildrenActive(true);
    if (engine::AudioSource* source = audioSource.Alive(); source && source->clip) source->Play();
}

void BlockyGranadeController::BummFromLauncher() { Bumm(); }

// Brings back what Bumm hid and drops both damage flags. Deactivation comes last and is what frees
// the grenade: the launcher reuses only copies that are inactive.
void BlockyGranadeController::ResetGranade() {
    if (engine::MeshRenderer* r = Body()) r->SetEnabled(true);
    SetChildrenActive(false);
    activateDamage = false;
    explodingNow = false;
    gameObject()->SetActive(false);
}

engine::Routine BlockyGranadeController::ActivateExplosion() {
    engine::Log::Info("Timing for explosion", this);
    co_await engine::WaitForSeconds(timeToExplode);
    activateDamage = true;
    Bumm();
    engine::Log::Info("Buummmm", this);
    // The damage area stays on for half a second of real time, whatever the time scale; the effect
    // in child 1 goes on.
    co_await engine::WaitForSecondsRealtime(0.5f);
    ActivateChild(0, false);
    // Waits out the rest of the explosion: 2.0 s leaves 1.5 s, and a length of 0.3 s gives 0
    // rather than a negative wait.
    co_await engine::WaitForSeconds(std::max(0.0f, timeToBeDestroyed - 0.5f));
    ResetGranade();
}

// Explodes without a fuse and keeps the damage area on for 0.2 s of real time. The full
// timeToBeDestroyed follows, so the sound can end before the object that plays it is destroyed.
engine::Routine BlockyGranadeController::ActivateExplosionFromLauncher() {
    activateDamage = true;
    Bumm();
    co_await engine::WaitForSecondsRealtime(0.2f);
    ActivateChild(0, false);
    co_await engine::WaitForSeconds(timeToBeDestroyed);
    Destroy(gameObject());
}

void BlockyGranadeController::OnCollisionEnter(const engine::Collision& collision) {
    // Touching a world limit does not set off the grenade, nor does it use up the single explosion
    // that launchedExplosion allows.
    if (!isFromLauncher || launchedExplosion || WorldLimit(collision.gameObject)) return;
    launchedExplosion = true;
    StartRoutine("ActivateExplosionFromLauncher", ActivateExplosionFromLauncher());
}

void BlockyGranadeController::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* target = other->gameObject();
    engine::Log::Info(engine::Fmt::Format("Granade Trigger with: {0},{1}", target->name, target->layer), this);
    // An enemy collider can also meet the grenade as a trigger, which raises no collision. The
    // grenade is then stopped where it is, and the shared launchedExplosion flag keeps
    // OnCollisionEnter from starting a second explosion.
    if (isFromLauncher && !launchedExplosion && target->layer == kEnemyLayer && !WorldLimit(target)) {
        if (engine::Rigidbody* body = RB.Alive()) {
            body->SetVelocity(engine::Vector3::zero());
            body->SetIsKinematic(true);
        }
        launchedExplosion = true;
        StartRoutine("ActivateExplosionFromLauncher", ActivateExplosionFromLauncher());
    }
    // Both flags are needed: OnDisable clears only explodingNow, so activateDamage can still be
    // set from an explosion that was cut short.
    if (activateDamage && explodingNow) DamageByLayer(*target);
}

void BlockyGranadeController::DamageByLayer(engine::GameObject& target) {
    engine::Vector3 at = target.transform()->position();
    switch (target.layer) {
        case kEnemyLayer:
            // Pins the grenade at the enemy it hit; the hand launcher makes the body non-kinematic
            // again before the next throw.
            if (engine::Rigidbody* body = RB.Alive()) {
                body->SetVelocity(engine::Vector3::zero());
                body->SetIsKinematic(true);
            }
            if (auto* health = target.GetComponent<CharacterDamage>()) health->ApplyDamage(damage, at, at);
            if (auto* stats = target.GetComponent<Stats>()) stats->Damage(damage, at, at);
            break;
        case kPlayerLayer:
            // The player takes whole points, with the fraction cut off: 12.9 becomes 12.
            if (auto* player = target.GetComponent<FPSPlayer>(); player && !isChristmasWeap)
                player->ApplyDamage(static_cast<int>(damage));
            break;
        case kPropPlayerLayer:
            // The first component found takes the damage, so a prop that is both breakable and
            // explosive is hurt only as a breakable.
            if (auto* breakable = target.GetComponent<BreakableObject>())
                breakable->ApplyDamage(damage);
            else if (auto* barrel = target.GetComponent<ExplosiveObject>())
                barrel->Damage(damage);
            else if (auto* mine = target.GetComponent<MineExplosion>())
                mine->ApplyDamage(damage);
            break;
        default:
            break;
    }
}

}  // namespace game
