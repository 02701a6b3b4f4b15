/*
 * Compares an enemy's tuning records, registers them for reflection and turns its references into
 * plain pointers or fallback values. Records compare field by field, and a null argument is
 * unequal. The getters resolve their reference again on each call, so callers have to expect null
 * from them. Velocity, eye position and animation name give a neutral answer when the part they
 * read is absent.
 */
#include "game/enemies/base/BaseEnemy.h"

#include "game/enemies/base/EnemyStateMachine.h"
#include "game/enemies/base/EnemyWeapon.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/Stats.h"

namespace game {

bool BaseEnemy::Properties::Equals(const Properties* o) const {
    return o && moveRange.Equals(o->moveRange) && lookRange.Equals(o->lookRange) &&
           attackRange.Equals(o->attackRange) && type == o->type && sightMask.value == o->sightMask.value;
}

bool BaseEnemy::Behaviour::Equals(const Behaviour* o) const {
    return o && attack == o->attack && explode == o->explode && type == o->type;
}

bool BaseEnemy::Speed::Equals(const Speed* o) const {
    return o && walk == o->walk && run == o->run && rotation == o->rotation;
}

bool BaseEnemy::Audio::Equals(const Audio* o) const { return o && deadClip == o->deadClip; }

bool BaseEnemy::Distance::Equals(const Distance* o) const {
    return o && attack == o->attack && follow == o->follow && stop == o->stop && listen == o->listen;
}

bool BaseEnemy::Dependencies::Equals(const Dependencies* o) const {
    return o && eyePoint == o->eyePoint && ragdollPrefab == o->ragdollPrefab && animation == o->animation &&
           navigation == o->navigation && stats == o->stats && manager == o->manager &&
           stateMachine == o->stateMachine && renderer == o->renderer;
}

// Registers the state and the tuning records; the behaviour flags, the target and its bounds are
// run-time values and stay out.
void BaseEnemy::Describe(engine::TypeBuilder<BaseEnemy>& t) {
    t.Field("_state", &BaseEnemy::_state)
        .Field("_properties", &BaseEnemy::_properties)
        .Field("_behaviour", &BaseEnemy::_behaviour)
        .Field("_speed", &BaseEnemy::_speed)
        .Field("_audio", &BaseEnemy::_audio)
        .Field("_distance", &BaseEnemy::_distance)
        .Field("_dependencies", &BaseEnemy::_dependencies);
}

// True once target, bounds and manager are all present. Bounds count as filled when either centre
// or extents differ from a default box, so a box still at the default centre passes if its extents
// were changed.
bool BaseEnemy::set() const {
    engine::Bounds zero;
    bool boundsSet = targetBounds.center != zero.center || targetBounds.extents != zero.extents;
    return target.Alive() && boundsSet && _dependencies.manager.Alive();
}

EnemyManager* BaseEnemy::manager() const { return _dependencies.manager.Alive(); }
void BaseEnemy::SetManager(EnemyManager* value) { _dependencies.manager = value; }
Stats* BaseEnemy::stats() const { return _dependencies.stats.Alive(); }
EnemyWeapon* BaseEnemy::weapon() const { return _dependencies.weapon.Alive(); }
EnemyStateMachine* BaseEnemy::stateMachine() const { return _dependencies.stateMachine.Alive(); }
ExplosiveObject* BaseEnemy::explosion() const { return _dependencies.explosive.Alive(); }

// Takes the first enabled state in the animation's own order, so with two clips enabled at once
// that order decides the name.
std::string BaseEnemy::CurrentAnimation() const {
    engine::Animation* a = animation();
    if (!a) return {};
    for (const auto& s : a->States())
        if (s->enabled) return s->name;
    return {};
}

engine::Vector3 BaseEnemy::velocity() const {
    engine::NavMeshAgent* agent = navigation();
    return agent ? agent->velocity() : engine::Vector3::zero();
}

void BaseEnemy::SetVelocity(const engine::Vector3& v) {
    if (engine::NavMeshAgent* agent = navigation()) agent->SetVelocity(v);
}

// Falls back to the body's position, so a sight ray still has a start when no eye point is
// assigned.
engine::Vector3 BaseEnemy::eyePointPosition() const {
    engine::Transform* eye = eyePoint();
    return eye ? eye->position() : position();
}

}  // namespace game
