/*
 * Lets an enemy notice the player, attack, flash when hit and leave drops at death. Damage arrives
 * from Stats along two paths: onDamage, bound while the component is enabled, makes the enemy
 * follow, and the two events bound in Start lead to the flash and the drops. The sight poll, the
 * forced follow and the hit handler share isFollowing, and the poll ends once it is true. Timed
 * work runs in routines, which fetch the components they use again after a wait.
 */
#include "game/enemies/base/Enemy.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/enemies/base/EnemyStateMachine.h"
#include "game/enemies/base/EnemyWeapon.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/CubePickupManager.h"
#include "game/weapons/IBalanceSettings.h"
#include "game/weapons/RemoveBody.h"
#include "game/weapons/Stats.h"

namespace game {

using engine::Vector3;

// Calls by name depend on these strings: SetFollowByDistance starts ForceEnemiesToFollowPlayers
// that way, so a rename must change both places.
void Enemy::Describe(engine::TypeBuilder<Enemy>& t) {
    t.Field("OffScreenScript", &Enemy::OffScreenScript)
        .Method("SetFollowByDistance", &Enemy::SetFollowByDistance)
        .Method("ForceEnemiesToFollowPlayers", &Enemy::ForceEnemiesToFollowPlayers)
        .Method("OriginalSetFollow", &Enemy::OriginalSetFollow)
        .Method("SetFollow", &Enemy::SetFollow)
        .Method("Damage", &Enemy::Damage)
        .Method("Dead", &Enemy::Dead);
}

void Enemy::Awake() {
    _collider = GetComponentDerived<engine::Collider>();
    if (engine::Animation* a = animation()) {
        a->wrapMode = engine::WrapMode::Loop;
        auto configure = [&](const std::string& name, auto&& fn) {
            if (engine::AnimationState* s = a->GetState(name)) fn(*s);
        };
        configure(AnimationName::Shoot, [](engine::AnimationState& s) { s.wrapMode = engine::WrapMode::Once; });
        configure(AnimationName::Fire, [](engine::AnimationState& s) { s.wrapMode = engine::WrapMode::Once; });
        for (const std::string* name : {&AnimationName::Idle, &AnimationName::Walk, &AnimationName::Run})
            configure(*name, [](engine::AnimationState& s) {
                s.layer = -1;
                s.speed = 1.0f;
            });
        configure(AnimationName::Shoot, [](engine::AnimationState& s) { s.speed = 1.0f; });
        if (a->GetState(AnimationName::Idle)) a->CrossFade(AnimationName::Idle, 0.3f);
        a->Stop();
    }
    if (engine::NavMeshAgent* agent = navigation()) agent->speed = walk();
}

void Enemy::Start() {
    spawnPoint = position();
    SetState(State::Init);
    if (EnemyStateMachine* machine = stateMachine()) machine->SetEnter(true);
    Stats* s = stats();
    if (!s) return;
    s->onDamageTaken().AddListener([this] { Damage(); }, this);
    s->onNoMoreHealth().AddListener([this] { Dead(); }, this);
    // Scenes with "Sniper" anywhere in their name, in that exact case, skip the search here;
    // RemoveOffScreenMarker searches later if it needs the indicator.
    if (engine::SceneManager::GetActiveScene().name().find("Sniper") == std::string::npos)
        OffScreenScript = engine::FindObjectOfType<platform::OffScreenIndicator>();
}

void Enemy::OnEnable() {
    if (Stats* s = stats()) {
        damageSubscription = s->onDamage.Add(
            [this](float amount, Vector3 direction, Vector3 at) { OnDamage(amount, direction, at); }, this);
        listening = true;
    }
}

// Enabling the component again restores the damage subscription but not the aggro routine, which
// needs a new StartAggro.
void Enemy::OnDisable() {
    StopAggro();
    if (Stats* s = stats(); s && listening) s->onDamage.Remove(damageSubscription);
    listening = false;
}

void Enemy::StartAggro() {
    StopAggro();
    aggroRoutine = StartRoutine("SetFollowByDistance", SetFollowByDistance());
}

void Enemy::StopAggro() {
    if (aggroRoutine) StopRoutine(aggroRoutine);
    aggroRoutine = {};
}

// Polls every 0.5 seconds until isFollowing is set here, by a hit or by the forced routine. A
// player in range and in sight sets it directly; one in range but hidden starts the forced
// routine, which sets the same flag.
engine::Routine Enemy::SetFollowByDistance() {
    if (!attack() || !target.Alive() || isFollowing) co_return;
    while (!isFollowing) {
        engine::Transform* t = target.Alive();
        if (!t) co_return;
        Vector3 toTarget = t->position() - position();
        if (toTarget.sqrMagnitude() < _distance.pow2Listen()) {
            Vector3 eye = eyePointPosition();
            engine::RaycastHit hit;
            // The first collider in sightMask decides: a wall in that mask nearer than the player
            // takes the hit, fails the tag test and counts as hidden.
            if (engine::Physics::Raycast(eye, (t->position() - eye).normalized(), hit, _distance.listen,
                                         _properties.sightMask.value) &&
                hit.collider && hit.collider->CompareTag("Player"))
                isFollowing = true;
            else
                StartRoutineByName("ForceEnemiesToFollowPlayers");
        }
        if (isFollowing) break;
        co_await engine::WaitForSeconds(0.5f);
    }
}

// Sets the flag before the first wait, so SetFollow already sees a following enemy, then Follow
// after 0.5 s, Patrol after 1.0 s and Follow again after 1.5 s. EnemyStateMachine does nothing in
// Patrol, so the last step sets it going again.
engine::Routine Enemy::ForceEnemiesToFollowPlayers() {
    isFollowing = true;
    co_await engine::WaitForSeconds(0.5f);
    SetState(State::Follow);
    co_await engine::WaitForSeconds(0.5f);
    SetState(State::Patrol);
    co_await engine::WaitForSeconds(0.5f);
    SetState(State::Follow);
}

void Enemy::OriginalSetFollow() {
    engine::Transform* t = target.Alive();
    if (!attack() || !t || isFollowing) return;
    if ((t->position() - position()).sqrMagnitude() >= _distance.pow2Listen()) return;
    Vector3 eye = eyePointPosition();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(eye, (t->position() - eye).normalized(), hit, _distance.listen,
                                 _properties.sightMask.value) &&
        hit.collider && hit.collider->CompareTag("Player"))
        isFollowing = true;
}

void Enemy::SetFollow() {
    if (attack() && target.Alive() && !isFollowing) isFollowing = true;
}

// A hit alerts the enemy whatever its strength or direction, even from beyond the listen distance,
// as long as attack() holds and the target lives.
void Enemy::OnDamage(float, Vector3, Vector3) { SetFollow(); }

// A call made while an attack runs is dropped together with its callback, so the caller is not
// called back for it.
void Enemy::Attack(std::function<void()> callback) {
    if (isAttacking) return;
    onAttackOver = std::move(callback);
    StartRoutine("IE_Attack", IE_Attack());
}

float Enemy::ClipLength(const std::string& name) const {
    engine::Animation* a = animation();
    engine::AnimationState* s = a ? a->GetState(name) : nullptr;
    return s ? s->length() : 0.0f;
}

engine::Routine Enemy::IE_Attack() {
    isAttacking = true;
    // Without the clips the waits are 0: the shot comes at once.
    if (engine::Animation* a = animation(); a && a->GetState(AnimationName::Aim)) a->CrossFade(AnimationName::Aim, 0.3f);
    // The shot comes halfway through the aim clip: a clip of 0.8 s gives a wait of 0.4 s.
    co_await engine::WaitForSeconds(ClipLength(AnimationName::Aim) / 2.0f);
    // An enemy destroyed during the aim (killed this frame) has nothing left to fire with.
    if (IsDestroyed() || gameObject()->IsDestroyed()) co_return;
    if (!_behaviour.explode) {
        if (EnemyWeapon* gun = weapon())
            gun->Fire();
        else
            missing.Error("Enemy: no enemy weapon, the attack fires nothing", this);
        if (engine::Animation* a = animation(); a && a->GetState(AnimationName::Fire)) a->Play(AnimationName::Fire);
        co_await engine::WaitForSeconds(ClipLength(AnimationName::Fire));
    }
    // Must be cleared before the callback, since Attack returns at once while it is true.
    isAttacking = false;
    if (onAttackOver) {
        // The callback may start the next attack, which replaces the stored one.
        auto done = onAttackOver;
        done();
    }
}

void Enemy::Damage() {
    // Without this an earlier flash would cut the new one short: with hits at 0 and 0.3 s the body
    // would turn white at 0.5 instead of 0.8.
    if (damageCoroutine) StopRoutine(damageCoroutine);
    damageCoroutine = StartRoutine("IE_Damage", IE_Damage());
}

engine::Routine Enemy::IE_Damage() {
    if (engine::Renderer* r = renderer()) r->material()->SetColor(engine::Color::red());
    co_await engine::WaitForSeconds(0.5f);
    if (engine::Renderer* r = renderer()) r->material()->SetColor(engine::Color::white());
    damageCoroutine = {};
}

// Each drop stands alone: a missing manager, prefab or component skips its own part and the rest
// still happens.
void Enemy::Dead() {
    Vector3 at = position();
    if (engine::AudioClip* clip = audio()) engine::AudioSource::PlayClipAtPoint(clip, at);
    EnemyManager* container = manager();
    CubePickupManager* cubes = container ? container->CubeManager() : nullptr;
    if (cubes) {
        if (engine::Renderer* r = renderer())
            cubes->SpawnBlocks(at + Vector3::up(), r->material());
        else
            missing.Error("Enemy: no body renderer, no cube burst", this);
    }
    // The ragdoll prefab is only read here, for the gun its RemoveBody names; what gets spawned is
    // a copy of that gun.
    if (engine::GameObject* body = ragdollPrefab())
        if (auto* remove = body->GetComponent<RemoveBody>())
            if (engine::GameObject* gun = remove->GunPickup.Alive()) {
                engine::GameObject* drop =
                    engine::GameObject::Instantiate(gun, at + Vector3(0, 1.5f, 0), gun->transform()->rotation());
                IBalanceSettings* balance = IBalanceSettings::instance();
                if (auto* ammo = drop && balance ? drop->GetComponent<AmmoPickupC17>() : nullptr)
                    ammo->ammoToAdd = IBalanceSettings::WithShare(ammo->ammoToAdd, balance->GetAmmoDrops());
            }
    if (engine::GameObject* fly = ragdollFlyPrefab()) {
        engine::GameObject* copy =
            engine::GameObject::Instantiate(fly, at + Vector3(0, 0.8f, 0), fly->transform()->rotation());
        engine::Renderer* r = renderer();
        // Only the main texture is carried over, so the red of a running flash does not pass to
        // the flying body.
        if (copy && r && r->sharedMaterial())
            if (auto* skin = copy->GetComponentInChildren<engine::SkinnedMeshRenderer>())
                skin->material()->SetMainTexture(r->sharedMaterial()->mainTexture());
    }
    // The streak goes through Locator, not manager(), so a kill can count even when manager()
    // gives nothing.
    if (EnemyManager* registered = Locator::Get<EnemyManager>())
        if (IKillStreakCounter* streak = registered->KillStreak()) streak->CountKill();
}

float Enemy::Rotate(const Vector3& targetDelta) {
    float angle = Vector3::Angle(targetDelta, transform()->forward());
    // A zero vector has no direction to look along, hence the second test. The last argument is a
    // fraction of the remaining turn: deltaTime 0.02 and rotation 5 give 0.1, so 90 degrees become
    // 81.
    if (angle != 0.0f && targetDelta != Vector3::zero())
        Slerp(engine::Quaternion::LookRotation(targetDelta), engine::Time::deltaTime() * _speed.rotation);
    return angle;
}

void Enemy::Slerp(const engine::Quaternion& target, float time) {
    SetRotation(engine::Quaternion::Slerp(rotation(), target, time));
}

// Tries up to five random places around spawnPoint. On failure result is zero, which is also a
// real place in the world, so callers must test the return value; randomPoint then keeps the last
// good point.
bool Enemy::RandomPoint(Vector3& result) {
    engine::NavMeshAgent* agent = navigation();
    // The search radius is the agent's height squared: height 2 gives 4, the same as without an
    // agent. A point can then lie up to 5 + 4 = 9 units from spawnPoint.
    float reach = agent ? agent->height * agent->height : 4.0f;
    for (int i = 0; i < 5; ++i) {
        Vector3 candidate = spawnPoint + engine::Random::insideUnitSphere() * 5.0f;
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(candidate, hit, reach, engine::NavMesh::AllAreas)) {
            result = randomPoint = hit.position;
            return true;
        }
    }
    result = Vector3::zero();
    return false;
}

// Only Human blends over fade; other types switch at once and show Idle by stopping the animation.
// A missing clip changes nothing, even for Idle.
void Enemy::PlayAnimationByType(const std::string& name, float fade) {
    engine::Animation* a = animation();
    if (!a || !a->GetState(name)) return;
    if (type() == Type::Human) {
        a->CrossFade(name, fade);
    } else if (name == AnimationName::Idle) {
        a->Stop();
    } else {
        a->Play(name);
    }
}

void Enemy::RemoveOffScreenMarker() {
    engine::Log::Info(engine::Fmt::Format("Remove Arrow offscreen indicator for: {0}", gameObject()->name));
    if (!OffScreenScript.Alive()) OffScreenScript = engine::FindObjectOfType<platform::OffScreenIndicator>();
    platform::OffScreenIndicator* indicator = OffScreenScript.Alive();
    engine::Log::Info(engine::Fmt::Format("OffScreenScript check: {0}", indicator ? indicator->gameObject()->name : "null"));
    if (indicator)
        indicator->RemoveIndicator(transform());
    else
        engine::Log::Info("OffScreenScript NotFound or null");
}

}  // namespace game
