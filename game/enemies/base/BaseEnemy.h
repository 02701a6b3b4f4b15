#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/core/FloatGroupRange.h"
#include "game/enemies/base/EnemyEnums.h"
#include "game/enemies/base/RecordCodec.h"

namespace game {

class EnemyManager;
class EnemyStateMachine;
class EnemyWeapon;
class ExplosiveObject;
class Stats;

/// The data of a navigation-mesh enemy: flags, target, distances, speeds and the random-pick
/// ranges, in tuning records that come from the enemy's template. The behaviour is in Enemy.
class BaseEnemy : public engine::MonoBehaviour {
    VANTREL_TYPE(BaseEnemy, engine::MonoBehaviour)

    struct Properties {
        static constexpr const char* kKind = "enemy properties";
        /// Seconds an idle roamer waits before choosing a roam point.
        FloatGroupRange moveRange{{1, 2, 3}};
        /// Seconds before Attack starts turning toward the target.
        FloatGroupRange lookRange{{1.5f, 2}};
        /// Seconds between attacks.
        FloatGroupRange attackRange{{0.5f, 1, 2}};
        EnemyType type = EnemyType::Human;
        /// Layers the sight ray can hit.
        engine::LayerMask sightMask = engine::LayerMask(-1);

        bool Equals(const Properties* other) const;
        static auto Fields() {
            return std::make_tuple(std::pair{"moveRange", &Properties::moveRange},
                                   std::pair{"lookRange", &Properties::lookRange},
                                   std::pair{"attackRange", &Properties::attackRange},
                                   std::pair{"type", &Properties::type}, std::pair{"sightMask", &Properties::sightMask});
        }
    };
    struct Behaviour {
        static constexpr const char* kKind = "enemy behaviour";
        /// No enemy logic reads it.
        int currentWaypoint = 0;
        /// The enemy may notice and follow the player at all.
        bool attack = true;
        /// The attack routine skips the shot.
        bool explode = false;
        EnemyBehaviourType type = EnemyBehaviourType::Idle;

        bool Equals(const Behaviour* other) const;
        static auto Fields() {
            return std::make_tuple(std::pair{"attack", &Behaviour::attack}, std::pair{"explode", &Behaviour::explode},
                                   std::pair{"type", &Behaviour::type});
        }
    };
    struct Speed {
        static constexpr const char* kKind = "enemy speed";
        /// Agent speeds (m/s) when roaming and following; turn rate factor.
        float walk = 1.0f, run = 6.0f, rotation = 5.0f;

        bool Equals(const Speed* other) const;
        static auto Fields() {
            return std::make_tuple(std::pair{"walk", &Speed::walk}, std::pair{"run", &Speed::run},
                                   std::pair{"rotation", &Speed::rotation});
        }
    };
    struct Audio {
        static constexpr const char* kKind = "enemy audio";
        /// Played where the enemy dies.
        engine::Ref<engine::AudioClip> deadClip;

        bool Equals(const Audio* other) const;
        static auto Fields() { return std::make_tuple(std::pair{"deadClip", &Audio::deadClip}); }
    };
    struct Distance {
        static constexpr const char* kKind = "enemy distance";
        /// World units; every test compares squared lengths.
        float stop = 2.0f, attack = 5.0f, follow = 20.0f, listen = 30.0f;

        float pow2Stop() const { return stop * stop; }
        float pow2Attack() const { return attack * attack; }
        float pow2Follow() const { return follow * follow; }
        float pow2Listen() const { return listen * listen; }
        bool Equals(const Distance* other) const;
        static auto Fields() {
            return std::make_tuple(std::pair{"stop", &Distance::stop}, std::pair{"attack", &Distance::attack},
                                   std::pair{"follow", &Distance::follow}, std::pair{"listen", &Distance::listen});
        }
    };
    struct Dependencies {
        static constexpr const char* kKind = "enemy dependencies";
        /// Where sight rays and line shots start.
        engine::Ref<engine::Transform> eyePoint;
        /// Dead-body template; its RemoveBody names the gun pickup to drop.
        engine::Ref<engine::GameObject> ragdollPrefab;
        engine::Ref<engine::GameObject> ragdollFlyPrefab;
        engine::Ref<engine::Animation> animation;
        engine::Ref<engine::NavMeshAgent> navigation;
        engine::Ref<Stats> stats;
        engine::Ref<EnemyWeapon> weapon;
        engine::Ref<EnemyManager> manager;
        engine::Ref<ExplosiveObject> explosive;
        engine::Ref<EnemyStateMachine> stateMachine;
        /// The body whose material flashes and colours the cube burst.
        engine::Ref<engine::Renderer> renderer;

        bool Equals(const Dependencies* other) const;
        static auto Fields() {
            return std::make_tuple(
                std::pair{"eyePoint", &Dependencies::eyePoint}, std::pair{"ragdollPrefab", &Dependencies::ragdollPrefab},
                std::pair{"ragdollFlyPrefab", &Dependencies::ragdollFlyPrefab},
                std::pair{"animation", &Dependencies::animation}, std::pair{"navigation", &Dependencies::navigation},
                std::pair{"stats", &Dependencies::stats}, std::pair{"weapon", &Dependencies::weapon},
                std::pair{"manager", &Dependencies::manager}, std::pair{"explosive", &Dependencies::explosive},
                std::pair{"stateMachine", &Dependencies::stateMachine}, std::pair{"renderer", &Dependencies::renderer});
        }
    };

    bool isFollowing = false;
    bool isAttacking = false;
    bool isRoaming = false;
    /// In Attack: the target moved beyond the follow-again distance.
    bool onFollowRange = false;
    /// In Follow: the target is within attack distance while in sight.
    bool onAttackRange = false;
    /// What the enemy hunts (the player); set by the container.
    engine::Ref<engine::Transform> target;
    /// No enemy logic reads or writes it.
    engine::Vector3 alert;
    engine::Vector3 targetPosition;
    engine::Bounds targetBounds;
    engine::Vector3 spawnPoint;
    std::function<void()> onAttackOver;
    engine::RoutineId damageCoroutine;

    bool set() const;
    EnemyManager* manager() const;
    void SetManager(EnemyManager* value);
    bool attack() const { return _behaviour.attack; }
    /// Name of the first playing clip state; empty when none plays.
    std::string CurrentAnimation() const;
    engine::Animation* animation() const { return _dependencies.animation.Alive(); }
    engine::NavMeshAgent* navigation() const { return _dependencies.navigation.Alive(); }
    engine::Renderer* renderer() const { return _dependencies.renderer.Alive(); }
    Stats* stats() const;
    EnemyWeapon* weapon() const;
    engine::Transform* eyePoint() const { return _dependencies.eyePoint.Alive(); }
    EnemyStateMachine* stateMachine() const;
    ExplosiveObject* explosion() const;
    engine::GameObject* ragdollPrefab() const { return _dependencies.ragdollPrefab.Alive(); }
    void SetRagdollPrefab(engine::GameObject* value) { _dependencies.ragdollPrefab = value; }
    engine::GameObject* ragdollFlyPrefab() const { return _dependencies.ragdollFlyPrefab.Alive(); }
    void SetRagdollFlyPrefab(engine::GameObject* value) { _dependencies.ragdollFlyPrefab = value; }
    engine::AudioClip* audio() const { return _audio.deadClip.Alive(); }
    engine::Vector3 position() const { return transform()->position(); }
    void SetPosition(const engine::Vector3& p) { transform()->SetPosition(p); }
    engine::Quaternion rotation() const { return transform()->rotation(); }
    void SetRotation(const engine::Quaternion& q) { transform()->SetRotation(q); }
    engine::Vector3 SpawnPoint() const { return spawnPoint; }
    engine::Vector3 velocity() const;
    void SetVelocity(const engine::Vector3& v);
    engine::Collider* collider() const { return _collider.Alive(); }
    EnemyState state() const { return _state; }
    void SetState(EnemyState value) { _state = value; }
    Properties& properties() { return _properties; }
    Behaviour& behaviour() { return _behaviour; }
    Speed& speed() { return _speed; }
    /// A reference: the wave mode writes follow and listen through it.
    Distance& distance() { return _distance; }
    /// The references record, for the level tools and code that builds enemies.
    Dependencies& dependencies() { return _dependencies; }
    float walk() const { return _speed.walk; }
    void SetWalk(float v) { _speed.walk = v; }
    float run() const { return _speed.run; }
    void SetRun(float v) { _speed.run = v; }
    const FloatGroupRange& moveRange() const { return _properties.moveRange; }
    const FloatGroupRange& lookRange() const { return _properties.lookRange; }
    const FloatGroupRange& attackRange() const { return _properties.attackRange; }
    EnemyType type() const { return _properties.type; }
    engine::Vector3 eyePointPosition() const;

    static void Describe(engine::TypeBuilder<BaseEnemy>& t);

protected:
    void SetCollider(engine::Collider* c) { _collider = c; }

    engine::Ref<engine::Collider> _collider;
    EnemyState _state = EnemyState::Init;
    Properties _properties;
    Behaviour _behaviour;
    Speed _speed;
    Audio _audio;
    Distance _distance;
    Dependencies _dependencies;
};

}  // namespace game

template <>
struct engine::FieldCodec<game::BaseEnemy::Properties> : game::RecordCodec<game::BaseEnemy::Properties> {};
template <>
struct engine::FieldCodec<game::BaseEnemy::Behaviour> : game::RecordCodec<game::BaseEnemy::Behaviour> {};
template <>
struct engine::FieldCodec<game::BaseEnemy::Speed> : game::RecordCodec<game::BaseEnemy::Speed> {};
template <>
struct engine::FieldCodec<game::BaseEnemy::Audio> : game::RecordCodec<game::BaseEnemy::Audio> {};
template <>
struct engine::FieldCodec<game::BaseEnemy::Distance> : game::RecordCodec<game::BaseEnemy::Distance> {};
template <>
struct engine::FieldCodec<game::BaseEnemy::Dependencies> : game::RecordCodec<game::BaseEnemy::Dependencies> {};
