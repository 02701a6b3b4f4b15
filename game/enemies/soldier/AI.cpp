/*
 * Drives a soldier that guards or patrols until it notices its target, then chases, shoots and
 * searches. OnEnable wires up the player, the animation and the controller and starts either
 * Patrol or StandWatch; both await AttackPlayer when a sight test succeeds and resume when it
 * returns. CanSeeTarget is the shared sense: besides its answer, it updates the sight range and
 * flags that later steps read. MoveTowards and RotateTowards turn the body and choose its clip
 * through SetSpeed.
 */
#include "game/enemies/soldier/AI.h"

#include "engine/math/Random.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/enemies/soldier/AutoWayPoint.h"
#include "game/player/CameraKick.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/PlayerLayers.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Vector3;

void AI::Describe(engine::TypeBuilder<AI>& t) {
    t.Field("animation", &AI::animation)
        .Field("randomSpawnChance", &AI::randomSpawnChance)
        .Field("runSpeed", &AI::runSpeed)
        .Field("walkSpeed", &AI::walkSpeed)
        .Field("walkAnimSpeed", &AI::walkAnimSpeed)
        .Field("runAnimSpeed", &AI::runAnimSpeed)
        .Field("pushPower", &AI::pushPower)
        .Field("rotationSpeed", &AI::rotationSpeed)
        .Field("targetPlayer", &AI::targetPlayer)
        .Field("shootRange", &AI::shootRange)
        .Field("attackRange", &AI::attackRange)
        .Field("listenRange", &AI::listenRange)
        .Field("shotDuration", &AI::shotDuration)
        .Field("shootAnimSpeed", &AI::shootAnimSpeed)
        .Field("attackRangeAmt", &AI::attackRangeAmt)
        .Field("sneakRangeMod", &AI::sneakRangeMod)
        .Field("shootAngle", &AI::shootAngle)
        .Field("dontComeCloserRange", &AI::dontComeCloserRange)
        .Field("delayShootTime", &AI::delayShootTime)
        .Field("eyeHeight", &AI::eyeHeight)
        .Field("pickNextWaypointDistance", &AI::pickNextWaypointDistance)
        .Field("target", &AI::target)
        .Field("doPatrol", &AI::doPatrol)
        .Field("patrolOnce", &AI::patrolOnce)
        .Field("walkOnPatrol", &AI::walkOnPatrol)
        .Field("firstWayPoint", &AI::firstWayPoint)
        .Field("Gravity", &AI::Gravity)
        .Field("Mine", &AI::Mine);
}

void AI::Fade(const char* clip, float time) {
    engine::Animation* a = animation.Alive();
    if (a && a->GetState(clip)) a->CrossFade(clip, time);
}

void AI::OnEnable() {
    if (!animation.Alive()) animation = GetComponentInChildren<engine::Animation>();
    timeout = 3.0f;
    // With a chance of 0.25, a draw of 0.6 destroys the object and a draw of 0.2 keeps it. The
    // return stops a destroyed soldier from starting its routines.
    if (engine::Random::value() > randomSpawnChance) {
        engine::Object::Destroy(gameObject());
        return;
    }
    if (engine::Animation* a = animation.Alive()) {
        a->wrapMode = engine::WrapMode::Loop;
        auto state = [&](const char* name) { return a->GetState(name); };
        for (const char* once : {"multiShot", "pistolFire"})
            if (auto* s = state(once)) s->wrapMode = engine::WrapMode::Once;
        if (Mine)
            if (auto* s = state("idle")) s->wrapMode = engine::WrapMode::Once;
        // Layer -1 lies under the default layer 0, so clips on higher layers play over these.
        for (const char* low : {"idle", "moveForward", "runNoWeap"})
            if (auto* s = state(low)) s->layer = -1;
        if (auto* s = state("moveForward")) s->speed = walkAnimSpeed;
        if (auto* s = state("multiShot")) s->speed = shootAnimSpeed;
        if (auto* s = state("runNoWeap")) s->speed = runAnimSpeed;
        a->Stop();
    }
    if (engine::Camera* cam = engine::Camera::main())
        if (auto* kick = cam->GetComponent<CameraKick>()) playerObj = kick->playerObj;
    PlayerWeaponsComponent = Locator::Get<PlayerWeapons>();
    if (engine::GameObject* p = playerObj.Alive()) FPSWalker = p->GetComponent<FPSRigidBodyWalker>();
    controller = GetComponent<engine::CharacterController>();
    attackRangeAmt = attackRange;
    if (!Mine) Fade("idle", 0.3f);
    if (!target.Alive() && playerObj.Alive() && targetPlayer) target = playerObj.Alive()->transform();
    if (doPatrol) {
        curWayPoint = firstWayPoint;
        StartRoutine("Patrol", Patrol());
    } else {
        StartRoutine("StandWatch", StandWatch());
    }
    if (!targetPlayer) gameObject()->layer = 9;
}

bool AI::Grounded() const {
    engine::CharacterController* c = controller.Alive();
    return !c || c->isGrounded();
}

void AI::FixedUpdate() {
    engine::CharacterController* c = controller.Alive();
    // The fall is a fixed distance per step with no build-up of speed: 8 * 0.02 gives 0.16 m in a
    // 0.02 s step.
    if (c && !c->isGrounded()) c->Move(Vector3(0, -Gravity * engine::Time::fixedDeltaTime(), 0));
}

void AI::FallStep() {
    if (engine::CharacterController* c = controller.Alive()) c->SimpleMove(-transform()->up());
}

// Posture sets the base range: with attackRange 30 and sneakRangeMod 0.4, a standing player is
// noticed within 30 m, a crouched one within 12 and a prone one within 9. Once sawPlayer is set
// these triple to 90, 36 and 27, and none of the methods here clears that flag.
bool AI::CanSeeTarget() {
    FPSRigidBodyWalker* walker = FPSWalker.Alive();
    if (walker && walker->prone)
        attackRangeAmt = attackRange * sneakRangeMod * 0.75f;
    else if (walker && walker->crouched)
        attackRangeAmt = attackRange * sneakRangeMod;
    else
        attackRangeAmt = attackRange;
    engine::Transform* t = target.Alive();
    if (!t) return false;
    targetDistance = Vector3::Distance(transform()->position(), t->position());
    if (!heardPlayer && targetDistance < listenRange) {
        PlayerWeapons* weapons = PlayerWeaponsComponent.Alive();
        WeaponBehaviorComponent = weapons ? weapons->activeWeapon.Alive() : nullptr;
        // Unarmed (or no weapon holder): nothing to hear.
        if (Weapon* w = WeaponBehaviorComponent.Alive(); w && w->shooting && !w->silentShots) {
            // heardPlayer lets the widening happen once; otherwise each test during a burst would
            // multiply the range again. 30 m becomes 180 m, which counts from the next test, since
            // attackRangeAmt was worked out above.
            heardPlayer = true;
            attackRange = std::min(attackRange * 6.0f, std::numeric_limits<float>::max());
        }
    }
    if (sawPlayer) attackRangeAmt *= 3.0f;
    if (targetDistance > attackRangeAmt) return false;
    engine::GameObject* lean = walker ? walker->leanObj.Alive() : nullptr;
    Vector3 eye = transform()->position() + Vector3(0, eyeHeight, 0);
    Vector3 aim = lean ? lean->transform()->position() : t->position();
    int mask = ~(1 << engine::LayerMask::NameToLayer("NPCs"));
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(eye, (aim - eye).normalized(), hit, attackRangeAmt, mask)) return false;
    engine::Transform* seen = hit.collider ? hit.collider->transform() : nullptr;
    // The ray must end on the target's own transform or on the lean object; a wall in between
    // counts as unseen. A hit on the lean object sets pursueTarget, which makes AttackPlayer aim
    // there.
    if (seen == t) {
        sawPlayer = true;
        pursueTarget = false;
        return true;
    }
    if (lean && seen == lean->transform()) {
        sawPlayer = true;
        pursueTarget = true;
        return true;
    }
    pursueTarget = true;
    return false;
}

// Used by the watch and the patrol; AttackPlayer calls CanSeeTarget directly and is not held back.
// After a test at 10.0 s the next one runs only past 10.75 s.
bool AI::TimedSightTest() {
    if (engine::Time::time() <= lastSearchTime + 0.75f) return false;
    lastSearchTime = engine::Time::time();
    return CanSeeTarget();
}

engine::Routine AI::StandWatch() {
    for (;;) {
        if (!Mine) Fade("idle", 0.3f);
        if (Grounded()) {
            if (target.Alive() && TimedSightTest()) co_await AttackPlayer();
        } else {
            FallStep();
        }
        co_await engine::WaitForFixedUpdate();
    }
}

engine::Routine AI::Patrol() {
    if (!curWayPoint.Alive()) {
        // StandWatch has no exit, so awaiting it ends the patrol for good.
        co_await StandWatch();
        co_return;
    }
    for (;;) {
        AutoWayPoint* way = curWayPoint.Alive();
        if (!way) {
            co_await StandWatch();
            co_return;
        }
        AutoWayPoint::EnsureBuilt();
        Vector3 waypointPosition = way->transform()->position();
        Vector3 flat = waypointPosition - transform()->position();
        flat.y = 0.0f;
        bool close = flat.magnitude() < pickNextWaypointDistance;
        // Numbers start at 1, so the last waypoint's number equals the size of connected; with
        // patrolOnce the soldier stops there instead of turning back.
        if (way->waypointNumber == static_cast<int>(way->connected.size()) && patrolOnce) {
            if (close) {
                co_await StandWatch();
                co_return;
            }
        } else if (close) {
            curWayPoint = PickNextWaypoint(way);
        }
        if (!Grounded()) {
            FallStep();
        } else if (target.Alive() && TimedSightTest()) {
            co_await AttackPlayer();
        }
        speedAmt = walkOnPatrol ? walkSpeed : runSpeed;
        MoveTowards(waypointPosition);
        co_await engine::WaitForFixedUpdate();
    }
}

// Walks the chain back and forth: with four waypoints the order is 1, 2, 3, 4, 3, 2, 1, 2.
// countBackwards holds the direction and flips when leaving either end. If no live entry has the
// wanted number, the current waypoint is returned and stays the goal.
AutoWayPoint* AI::PickNextWaypoint(AutoWayPoint* current) {
    if (!current) return nullptr;
    AutoWayPoint::EnsureBuilt();
    int number = current->waypointNumber;
    int size = static_cast<int>(current->connected.size());
    for (size_t i = current->connected.size(); i-- > 0;) {
        AutoWayPoint* w = current->connected[i].Alive();
        if (!w) continue;
        if (!countBackwards) {
            if (number == size) {
                if (w->waypointNumber == number - 1) {
                    countBackwards = true;
                    return w;
                }
            } else if (w->waypointNumber == number + 1) {
                return w;
            }
        } else {
            if (number == 1) {
                if (w->waypointNumber == 2) {
                    countBackwards = false;
                    return w;
                }
            } else if (w->waypointNumber == number - 1) {
                return w;
            }
        }
    }
    return current;
}

// A pass engages a visible target, takes one search step while timeout is above 0, or hands
// control back to the watch or patrol. Each sighting refills timeout to 3 s.
engine::Routine AI::AttackPlayer() {
    for (;;) {
        if (CanSeeTarget()) {
            engine::Transform* t = target.Alive();
            if (!t) {
                speedAmt = walkSpeed;
                co_return;
            }
            FPSRigidBodyWalker* walker = FPSWalker.Alive();
            engine::GameObject* lean = walker ? walker->leanObj.Alive() : nullptr;
            Vector3 seen = pursueTarget && lean ? lean->transform()->position() : t->position();
            lastVisiblePlayerPosition = seen - Vector3(0, 0.25f, 0);
            // Shoot leaves speedAmt at 0, so it is set again before any move.
            speedAmt = runSpeed;
            timeout = 3.0f;
            float distance = Vector3::Distance(transform()->position(), t->position());
            if (distance > dontComeCloserRange)
                MoveTowards(lastVisiblePlayerPosition);
            else
                RotateTowards(lastVisiblePlayerPosition);
            Vector3 forward = transform()->forward();
            forward.y = 0.0f;
            Vector3 toSeen = lastVisiblePlayerPosition - transform()->position();
            toSeen.y = 0.0f;
            // Both vectors are flat, so a height difference does not count against shootAngle.
            // Awaiting Shoot holds the chase until the shot is over.
            if (distance < shootRange && Vector3::Angle(forward, toSeen) < shootAngle) co_await Shoot();
        } else if (timeout > 0.0f) {
            speedAmt = runSpeed;
            co_await SearchPlayer(lastVisiblePlayerPosition);
        } else if (!CanSeeTarget()) {
            speedAmt = walkSpeed;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Makes one step per call, and AttackPlayer repeats it frame by frame. The order of the tests
// matters: the move is made only with time left and the player still unseen.
engine::Routine AI::SearchPlayer(Vector3 position) {
    if (timeout <= 0.0f || CanSeeTarget() || MoveTowards(position)) co_return;
    timeout -= engine::Time::deltaTime();
}

engine::Routine AI::Shoot() {
    Fade("pistolAim", 0.3f);
    speedAmt = 0.0f;
    SetSpeed(0.0f);
    co_await engine::WaitForSeconds(delayShootTime);
    if (Mine) {
        if (!Exploded) {
            Exploded = true;
            BroadcastMessage("Explode", engine::Value(), true);
        }
        co_return;
    }
    BroadcastMessage("Fire", engine::Value(), true);
    float length = 0.0f;
    if (engine::Animation* a = animation.Alive(); a && a->GetState("pistolFire")) {
        a->Play("pistolFire");
        length = a->GetState("pistolFire")->length();
    }
    // The aiming delay already waited is taken off the clip length. With a 1 s clip, a 0.35 s
    // delay and shotDuration 0, this wait is 0.65 to 1.4 s, so soldiers do not fire in step.
    co_await engine::WaitForSeconds(length - delayShootTime + engine::Random::Range(shotDuration, shotDuration + 0.75f));
    Fade("pistolAim", 0.3f);
}

bool AI::MoveTowards(const Vector3& position) {
    Vector3 direction = position - transform()->position();
    direction.y = 0.0f;
    if (direction.magnitude() < 0.5f) {
        SetSpeed(0.0f);
        return true;
    }
    // Turns by a share of the remaining angle, 5 * 0.02 = 0.1 in a 0.02 s frame; keeping only the
    // yaw afterwards holds the body upright.
    engine::Quaternion turned = engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::LookRotation(direction),
                                                          rotationSpeed * engine::Time::deltaTime());
    transform()->SetRotation(engine::Quaternion::Euler(0, turned.eulerAngles().y, 0));
    Vector3 forward = transform()->forward();
    // Speed follows how well the body faces the goal: 60 degrees off halves a run of 6 to 3, and
    // at 90 degrees or more the soldier turns on the spot.
    float modifier = engine::Mathf::Clamp01(Vector3::Dot(forward, direction.normalized()));
    if (engine::CharacterController* c = controller.Alive()) c->SimpleMove(forward * (speedAmt * modifier));
    SetSpeed(modifier * speedAmt);
    return false;
}

void AI::RotateTowards(const Vector3& position) {
    SetSpeed(0.0f);
    Vector3 direction = position - transform()->position();
    direction.y = 0.0f;
    if (direction.magnitude() < 0.1f) return;
    // Ten times the turn rate of MoveTowards: in a 0.02 s frame the factor is 5 * 0.02 * 10 = 1,
    // the whole turn at once.
    engine::Quaternion turned = engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::LookRotation(direction),
                                                          rotationSpeed * engine::Time::deltaTime() * 10.0f);
    transform()->SetRotation(engine::Quaternion::Euler(0, turned.eulerAngles().y, 0));
}

void AI::SetSpeed(float speed) {
    if (speed > walkSpeed)
        Fade("run", 0.3f);
    else if (speed > 0.0f)
        Fade("moveForward", 0.3f);
    else
        Fade("idle", 0.3f);
}

void AI::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    engine::Rigidbody* body = hit.rigidbody();
    if (!body || body->isKinematic() || !hit.collider || hit.collider->gameObject()->layer == kPlayerLayer) return;
    // A clearly downward move means the soldier is landing or standing on the body, so it is not
    // pushed.
    if (hit.moveDirection.y < -0.3f) return;
    // Replaces the velocity instead of adding to it, so repeated contacts do not pile up speed:
    // direction (0.8, -0.1, 0) with pushPower 5 gives (4, 0, 0).
    body->SetVelocity(Vector3(hit.moveDirection.x, 0, hit.moveDirection.z) * pushPower);
}

}  // namespace game
