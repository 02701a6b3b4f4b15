// The bot's frame: refresh, clocks, movement by state, aiming and the stale-choice checks; the
// search and the selection of targets and pickups.
#include "game/devtools/AIPlayer.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/physics/Collider.h"
#include "game/enemies/base/Enemy.h"
#include "game/enemies/drone/FlyingMovementController.h"
#include "game/enemies/helicopter/HelicopterMovement.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/player/FPSPlayer.h"
#include "game/player/InputControl.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/CubePickup.h"
#include "game/weapons/HealthPickup.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponPickupC17.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

namespace {
constexpr float kInf = Mathf::Infinity;
/// Horizontal distance within which the bot reaches for a pickup with the use action.
constexpr float kUseReach = 1.5f;
/// Seconds of pressing use after which a pickup counts as one the player cannot take.
constexpr float kUseGiveUp = 3.0f;
/// How far a chased target moves before the bot asks for a new path to it.
constexpr float kRepathDistance = 0.5f;
}

void AIPlayer::Start() {
    // Off until the developer run switches it on; the initialisation then returns at once.
    isActive = false;
    InitParameters();
}

void AIPlayer::Update() {
    if (!isActive) return;
    remoteLog.Update(engine::Time::deltaTime());
    if (!HasTarget() && !targetName.empty()) {
        Report("kill: " + targetName + " is gone");
        targetName.clear();
    }
    CountShots();
    refreshTargets();
    SetNoTarget();
    timer();

    engine::NavMeshAgent* nav = agent.Alive();
    engine::NavMeshHit edge;
    if (engine::NavMesh::FindClosestEdge(transform()->position(), edge, engine::NavMesh::AllAreas))
        AIIsOnOffMeshLink = edge.distance < 1.0f;

    if (engine::Transform* pivot = gridPivot.Alive()) {
        pivot->SetPosition(transform()->position());
        pivot->SetForward(transform()->forward());
    }

    if (HasTarget()) {
        MoveByState();
    } else {
        LostTargetReset();
        messageLog = "No target in the level";
        engine::Log::Warning("<color=red><b>" + messageLog + "</b></color>", this);
    }

    engine::Transform* cam = playerCamera ? playerCamera->transform() : nullptr;
    if (cam) cam->SetForward(transform()->forward());
    AimAtTarget();

    UsePickup();

    if (nav) {
        nav->speed = speed;
        nav->angularSpeed = angularSpeed;
        nav->acceleration = acceleration;
        nav->stoppingDistance = stopDistance;
    }

    stateMachine();
    StaleChoices();
}

void AIPlayer::UsePickup() {
    InputControl* in = inputControl.Alive();
    if (!in) return;
    bool pickupMode = aiState == AIState::PickupHealthMode || aiState == AIState::PickupAmmoMode ||
                      aiState == AIState::PickupWeaponMode;
    // A pickup mode arrives in Idle; any other state has left the pickup.
    if (!pickupMode && aiState != AIState::Idle) reaching = nullptr;
    engine::GameObject* pickup = reaching.Alive();
    engine::Transform* cam = playerCamera ? playerCamera->transform() : nullptr;
    Vector3 at = pickup ? pickup->transform()->position() : Vector3();
    Vector3 flat = at - transform()->position();
    flat.y = 0.0f;
    // The player takes these pickups by looking at them and pressing use; the player's kinematic
    // body never bumps into them. Within reach the bot does the same, pressing and letting go.
    if (!cam || !pickup || flat.sqrMagnitude() > kUseReach * kUseReach) {
        in->useHold = false;
        reachingFor = 0.0f;
        return;
    }
    reachingFor += engine::Time::deltaTime();
    if (reachingFor > kUseGiveUp) {
        // Still there after pressing use for a while: not one the player can take. Struck off the
        // candidates for the run, so the bot does not stand on it.
        reachable[pickup->GetInstanceID()] = false;
        closestHeathPickup = closestAmmoPickup = closestWeaponPickup = reaching = nullptr;
        distanceToHealthPickup = distanceToAmmoPickup = distanceToWeaponPickup = kInf;
        in->useHold = false;
        reachingFor = 0.0f;
        return;
    }
    Vector3 look = at - cam->position();
    if (look.sqrMagnitude() > 1e-6f) cam->SetForward(look.normalized());
    in->useHold = !in->useHold;
}

void AIPlayer::LostTargetReset() {
    distanceToHealthPickup = distanceToAmmoPickup = distanceToWeaponPickup = distanceToEnemy = kInf;
    // From here on dropped cubes at any distance qualify; the threshold is not set back.
    minimalSquareDistanceToDroppedCube = kInf;
    InitParameters();
    findObjects();
    selectClosestTarget();
}

void AIPlayer::StaleChoices() {
    auto check = [this](bool gone, float& distance) {
        if (!gone) return;
        distance = kInf;
        refreshTargets();
    };
    check(target.get() != nullptr && !target, distanceToEnemy);
    check(closestHeathPickup.get() != nullptr && !closestHeathPickup, distanceToHealthPickup);
    check(closestAmmoPickup.get() != nullptr && !closestAmmoPickup, distanceToAmmoPickup);
    check(closestWeaponPickup.get() != nullptr && !closestWeaponPickup, distanceToWeaponPickup);
    check(closestDroppedCubePickup.get() != nullptr && !closestDroppedCubePickup, distanceToDroppedCubes);
    // A vanished choice is dealt with once; forget the handle so later frames do not repeat it.
    if (!target) target = nullptr;
    if (!closestHeathPickup) closestHeathPickup = nullptr;
    if (!closestAmmoPickup) closestAmmoPickup = nullptr;
    if (!closestWeaponPickup) closestWeaponPickup = nullptr;
    if (!closestDroppedCubePickup) closestDroppedCubePickup = nullptr;
}

void AIPlayer::refreshTargets() {
    time += engine::Time::deltaTime();
    if (time > maxTime) {
        time = 0.0f;
        findObjects();
        selectClosestTarget();
        Weapon* w = PlayerActiveWeapon();
        isMelee = w && IsMeleeWeapon(w->id);
        engine::Log::Info("<color=orange>Refresh Targets</color>", this);
        WeaponsStatus();
    }
    playerStatus();
}

void AIPlayer::findObjects() {
    Vector3 from = transform()->position();
    auto collect = [&](auto found, std::vector<engine::Ref<engine::GameObject>>& list) {
        list.clear();
        for (auto* pickup : found)
            if (Reachable(pickup, from)) list.emplace_back(pickup->gameObject());
    };
    collect(engine::FindObjectsOfType<HealthPickup>(), healthPickups);
    collect(engine::FindObjectsOfType<AmmoPickupC17>(), ammoPickups);
    collect(engine::FindObjectsOfType<WeaponPickupC17>(), weaponPickups);
    collect(engine::FindObjectsOfType<CubePickup>(), droppedCubesPickups);
    enemies.clear();
    waiting.clear();
    for (Enemy* e : engine::FindObjectsOfType<Enemy>()) enemies.emplace_back(e->gameObject());
    // Every enemy the level's container counts: the older soldiers, spider-bots, tanks, drones
    // and helicopters carry no Enemy component, and a tank's wiring parent has no tag either.
    if (EnemyManager* container = engine::FindObjectOfType<EnemyManager>()) {
        int count = container->Children();
        for (int i = 0; i < count; ++i) {
            engine::Transform* t = container->Item(i);
            engine::GameObject* g = t ? t->gameObject() : nullptr;
            if (!g) continue;
            if (!g->activeInHierarchy()) {
                waiting.emplace_back(g);
                continue;
            }
            bool listed = false;
            for (auto& known : enemies) listed = listed || known == g;
            if (!listed) enemies.emplace_back(g);
        }
    }
}

bool AIPlayer::Reachable(engine::Component* pickup, const Vector3& from) {
    // A pickup does not move, and the bot walks one navigation mesh: one path answers for the run.
    auto [known, added] = reachable.try_emplace(pickup->GetInstanceID(), false);
    if (!added) return known->second;
    Vector3 at = pickup->transform()->position();
    engine::NavMeshPath path;
    engine::NavMesh::CalculatePath(from, at, engine::NavMesh::AllAreas, path);
    lastPathStatus = path.status;
    known->second = path.status == engine::NavMeshPathStatus::PathComplete && Mathf::Abs(from.y - at.y) < 100.0f;
    if (!known->second) {
        messageLog = "Pickup " + pickup->gameObject()->name + " cannot be reached";
        engine::Log::Warning(messageLog, this);
    }
    return known->second;
}

bool AIPlayer::Useless(engine::GameObject* pickup) const {
    if (pickup->GetComponent<HealthPickup>()) {
        FPSPlayer* p = fpsPlayer.Alive();
        return p && p->hitPoints >= p->maximumHitPoints;
    }
    if (auto* ammo = pickup->GetComponent<AmmoPickupC17>()) {
        PlayerWeapons* pw = playerWeapons.Alive();
        Weapon* carried = pw ? (*pw)[ammo->weaponID] : nullptr;
        return carried && carried->ammo >= carried->maxAmmo;
    }
    return false;
}

void AIPlayer::selectClosestTarget() {
    Vector3 from = transform()->position();
    auto choose = [&](const std::vector<engine::Ref<engine::GameObject>>& list, engine::Ref<engine::GameObject>& chosen,
                      float& distance, float& deltaY) {
        for (auto& item : list) {
            engine::GameObject* g = item.Alive();
            // A pickup the player would not use stays where it is: the bot would stand on it.
            if (!g || Useless(g)) continue;
            Vector3 at = g->transform()->position();
            float d = Vector3::SqrDistance(from, at);
            deltaY = Mathf::Abs(from.y - at.y);
            if (deltaY < 4.0f && d < distance) {
                chosen = item;
                distance = d;
            }
        }
    };
    choose(healthPickups, closestHeathPickup, distanceToHealthPickup, deltaHealthYpos);
    choose(ammoPickups, closestAmmoPickup, distanceToAmmoPickup, deltaAmmoYpos);
    choose(weaponPickups, closestWeaponPickup, distanceToWeaponPickup, deltaWeaponYpos);
    choose(droppedCubesPickups, closestDroppedCubePickup, distanceToDroppedCubes, deltaCubeYpos);
    for (auto& item : enemies) {
        engine::GameObject* g = item.Alive();
        if (!g) continue;
        const EnemyBody& body = BodyOf(g);
        engine::Transform* at = body.body.Alive() ? body.body.Alive() : g->transform();
        float d = Vector3::SqrDistance(from, at->position());
        if (d < distanceToEnemy) {
            closestEnemy = item;
            target = engine::Ref<engine::Transform>(at);
            targetCollider = body.solid;
            targetFlies = body.flies;
            targetName = g->name;
            distanceToEnemy = d;
        }
    }
    // None awake, yet the level still counts some that wait switched off (a squad woken by a
    // trap): the bot walks towards the nearest, as a player exploring the level would.
    if (target.Alive()) return;
    float nearest = kInf;
    for (auto& item : waiting) {
        engine::GameObject* g = item.Alive();
        if (!g) continue;
        float d = Vector3::SqrDistance(from, g->transform()->position());
        if (d >= nearest) continue;
        nearest = d;
        closestEnemy = item;
        target = engine::Ref<engine::Transform>(g->transform());
        targetCollider = nullptr;
        targetFlies = false;
        targetName.clear();  // not a kill when it wakes
    }
}

const AIPlayer::EnemyBody& AIPlayer::BodyOf(engine::GameObject* enemy) {
    auto [known, added] = bodies.try_emplace(enemy->GetInstanceID());
    if (!added && (known->second.body || !known->second.solid.get())) return known->second;
    // The body is the first solid collider of the enemy: a tank's wiring parent stays where it was
    // placed while its body drives, and a soldier's origin is at its feet. Asked once per enemy.
    EnemyBody& body = known->second;
    body = EnemyBody{};
    for (engine::Collider* c : enemy->GetComponentsInChildren<engine::Collider>())
        if (!c->isTrigger() && c->enabled()) {
            body.solid = engine::Ref<engine::Collider>(c);
            body.body = engine::Ref<engine::Transform>(c->transform());
            break;
        }
    body.flies = enemy->GetComponentInChildren<FlyingMovementController>() != nullptr ||
                 enemy->GetComponentInChildren<HelicopterMovement>() != nullptr;
    return body;
}

void AIPlayer::AimAtTarget() {
    // Ground targets within 4 of the bot's height, and flying ones at any height.
    if (!HasTarget() || aiState != AIState::Attack || !(deltaYpos < 4.0f || targetFlies)) return;
    engine::Transform* cam = playerCamera ? playerCamera->transform() : nullptr;
    // Aimed from where the weapon shoots (the camera), at the middle of the target's body.
    Vector3 from = cam ? cam->position() : transform()->position() + heightOffset;
    Vector3 to = AimPoint() - from;
    if (to.sqrMagnitude() <= 1e-8f) return;
    direction = to.normalized();
    if (cam) cam->SetForward(direction);
    // The body turns about the vertical only; the camera pitches.
    Vector3 flat{direction.x, 0.0f, direction.z};
    if (flat.sqrMagnitude() > 1e-8f) transform()->SetForward(flat.normalized());
}

Vector3 AIPlayer::AimPoint() const {
    if (engine::Collider* c = targetCollider.Alive()) return c->bounds().center;
    engine::Transform* t = target.Alive();
    return t ? t->position() : transform()->position();
}

Vector3 AIPlayer::ChasePoint() const {
    engine::Transform* t = target.Alive();
    if (!t) return transform()->position();
    if (!targetFlies) return t->position();
    // Below a flying target, on the navigation mesh near the bot's own height.
    engine::NavMeshHit ground;
    Vector3 below{t->position().x, transform()->position().y, t->position().z};
    if (engine::NavMesh::SamplePosition(below, ground, 50.0f, engine::NavMesh::AllAreas)) return ground.position;
    return below;
}

bool AIPlayer::WalksBetween(const Vector3& from, const Vector3& to) {
    engine::NavMeshPath path;
    engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path);
    return path.status == engine::NavMeshPathStatus::PathComplete;
}

bool AIPlayer::OnTarget(const engine::GameObject* struck) const {
    if (!struck) return false;
    if (struck->CompareTag("Enemy")) return true;
    // A tank's body carries no tag; any collider of a listed enemy counts.
    for (auto& item : enemies)
        if (engine::GameObject* enemy = item.Alive(); enemy && (struck == enemy || struck->transform()->IsChildOf(enemy->transform())))
            return true;
    return false;
}

void AIPlayer::CountShots() {
    Weapon* w = PlayerActiveWeapon();
    if (!w) return;
    // A shot moves the weapon's shot clock; a weapon just taken in hand has fired nothing yet.
    if (w == lastShooter.Alive() && w->shootStartTime != lastShotTime) ++shots;
    lastShooter = engine::Ref<Weapon>(w);
    lastShotTime = w->shootStartTime;
}

bool AIPlayer::SetDestination(const Vector3& where) {
    engine::NavMeshAgent* nav = agent.Alive();
    if (Vector3::SqrDistance(where, chaseGoal) > 1e-6f) chaseGoalSet = false;
    if (!nav || !nav->enabled()) return false;
    bool ok = nav->SetDestination(where);
    setDummyPosition(where);
    return ok;
}

void AIPlayer::MoveByState() {
    engine::NavMeshAgent* nav = agent.Alive();
    Vector3 from = transform()->position();
    switch (aiState) {
    case AIState::Chase:
    case AIState::Attack: {
        Vector3 goal = ChasePoint();
        // A path is asked for again only once the target has moved: the agent already walks the
        // last one, and a new one every frame is most of the bot's work.
        bool enabledNow = nav && nav->enabled();
        if (enabledNow && chaseGoalSet && Vector3::SqrDistance(goal, chaseGoal) < kRepathDistance * kRepathDistance)
            break;
        chaseGoal = goal;
        chaseGoalSet = enabledNow;
        engine::NavMeshPath path;
        engine::NavMesh::CalculatePath(from, goal, engine::NavMesh::AllAreas, path);
        lastPathStatus = path.status;
        engine::NavMeshHit blocked;
        AIPathBlocked = engine::NavMesh::Raycast(from, goal, blocked, engine::NavMesh::AllAreas);
        bool enabled = nav && nav->enabled();
        if (path.status == engine::NavMeshPathStatus::PathComplete && enabled) {
            SetDestination(goal);
        } else if (path.status == engine::NavMeshPathStatus::PathPartial) {
            SetDestination(goal);
            if (edgePush && AIIsOnOffMeshLink && nav && nav->isOnNavMesh()) {
                nav->SetEnabled(false);
                transform()->Translate({0.0f, jumpForceY, jumpForceZ}, engine::Space::Self);
                // The hop stands only where it lands on mesh that leads both to the goal and back
                // to where it hopped from: on a piece joined to nothing (a crate's top) no later
                // path would bring the bot down again.
                if (!WalksBetween(transform()->position(), goal) || !WalksBetween(transform()->position(), from))
                    transform()->SetPosition(from);
                nav->SetEnabled(true);
            }
        } else if (enabled) {
            SetDestination(goal);
        }
        break;
    }
    case AIState::PickupHealthMode:
    case AIState::PickupAmmoMode:
    case AIState::PickupWeaponMode:
    case AIState::PickupDroppedCubeMode: {
        StopFiring();
        stopDistance = 0.0f;
        // The lists are the refresh's (every 0.2 s); only the choice is made again.
        selectClosestTarget();
        if (aiState == AIState::PickupDroppedCubeMode) {
            engine::GameObject* cube = closestDroppedCubePickup.Alive();
            if (cube && distanceToDroppedCubes < minimalSquareDistanceToDroppedCube && cube->activeInHierarchy())
                SetDestination(cube->transform()->position());
            else
                distanceToDroppedCubes = kInf;
        } else {
            engine::Ref<engine::GameObject>& chosen = aiState == AIState::PickupHealthMode ? closestHeathPickup
                                                      : aiState == AIState::PickupAmmoMode ? closestAmmoPickup
                                                                                           : closestWeaponPickup;
            float& distance = aiState == AIState::PickupHealthMode ? distanceToHealthPickup
                              : aiState == AIState::PickupAmmoMode ? distanceToAmmoPickup
                                                                   : distanceToWeaponPickup;
            engine::GameObject* pickup = chosen.Alive();
            reaching = engine::Ref<engine::GameObject>(pickup);
            if (pickup && distance < minimalSquareDistanceToPickup) {
                engine::NavMeshPath path;
                engine::NavMesh::CalculatePath(from, pickup->transform()->position(), engine::NavMesh::AllAreas, path);
                lastPathStatus = path.status;
                if (path.status == engine::NavMeshPathStatus::PathComplete)
                    SetDestination(pickup->transform()->position());
            } else {
                distance = kInf;
            }
        }
        if (nav && nav->enabled() && nav->remainingDistance() < 1.0f) SetState(AIState::Idle);
        break;
    }
    default:
        break;
    }
}

void AIPlayer::setDummyPosition(const Vector3& destination) {
    if (!useDummyTarget) return;
    engine::GameObject* marker = dummyObject.Alive();
    if (!marker) return;
    marker->transform()->SetPosition(destination);
    size_t slot = lastPathStatus == engine::NavMeshPathStatus::PathComplete  ? 0
                  : lastPathStatus == engine::NavMeshPathStatus::PathPartial ? 1
                                                                             : 2;
    if (slot >= dummyTargetColor.size()) return;
    if (auto* renderer = marker->GetComponent<engine::MeshRenderer>())
        if (engine::Material* m = renderer->material()) m->SetColor(dummyTargetColor[slot]);
}

void AIPlayer::UnderAttack() {
    getHit = true;
    StopRoutine("ImUnderAttack");
    StartRoutine("ImUnderAttack", ImUnderAttack());
}

engine::Routine AIPlayer::ImUnderAttack() {
    co_await engine::WaitForSeconds(UnderAttackTime);
    getHit = false;
}

Weapon* AIPlayer::PlayerActiveWeapon() const {
    PlayerWeapons* pw = playerWeapons.Alive();
    return pw ? pw->activeWeapon.Alive() : nullptr;
}

float AIPlayer::HitPoints() const {
    FPSPlayer* p = fpsPlayer.Alive();
    return p ? p->hitPoints : 0.0f;
}

bool AIPlayer::IsMeleeWeapon(WeaponID id) {
    switch (id) {
    case WeaponID::Unarmed:
    case WeaponID::Machete:
    case WeaponID::Sword:
    case WeaponID::Saber:
    case WeaponID::RedSword:
    case WeaponID::BlueSword:
    case WeaponID::GreenSaber:
    case WeaponID::DualBlade:
    case WeaponID::Katana:
        return true;
    default:
        return false;
    }
}

void AIPlayer::Describe(engine::TypeBuilder<AIPlayer>& t) {
    t.Field("listenRadius", &AIPlayer::listenRadius)
        .Field("attackRadius", &AIPlayer::attackRadius)
        .Field("rechargeWeapon", &AIPlayer::rechargeWeapon)
        .Field("speed", &AIPlayer::speed)
        .Field("angularSpeed", &AIPlayer::angularSpeed)
        .Field("acceleration", &AIPlayer::acceleration)
        .Field("stopDistance", &AIPlayer::stopDistance)
        .Field("stopDistanceMinMelee", &AIPlayer::stopDistanceMinMelee)
        .Field("stopDistanceMax", &AIPlayer::stopDistanceMax)
        .Field("PickupProximity", &AIPlayer::PickupProximity)
        .Field("minimalSquareDistanceToDroppedCube", &AIPlayer::minimalSquareDistanceToDroppedCube)
        .Field("minimumHealth", &AIPlayer::minimumHealth)
        .Field("minimumAmmoPercentage", &AIPlayer::minimumAmmoPercentage)
        .Field("safeMinimumDistance", &AIPlayer::safeMinimumDistance)
        .Field("UnderAttackTime", &AIPlayer::UnderAttackTime)
        .Field("retreatMaxTime", &AIPlayer::retreatMaxTime)
        .Field("retreatMaxDistance", &AIPlayer::retreatMaxDistance)
        .Field("timeNoLockMax", &AIPlayer::timeNoLockMax)
        .Field("jumpForceY", &AIPlayer::jumpForceY)
        .Field("jumpForceZ", &AIPlayer::jumpForceZ)
        .Field("edgePush", &AIPlayer::edgePush)
        .Field("maxTime", &AIPlayer::maxTime)
        .Field("heightOffset", &AIPlayer::heightOffset)
        .Field("ways", &AIPlayer::ways)
        .Field("useDummyTarget", &AIPlayer::useDummyTarget)
        .Field("dummyObject", &AIPlayer::dummyObject)
        .Field("dummyTargetColor", &AIPlayer::dummyTargetColor)
        .Field("gridSize", &AIPlayer::gridSize)
        .Field("forceEnd", &AIPlayer::forceEnd)
        .Field("aiState", &AIPlayer::aiState)
        .Method("InitParameters", &AIPlayer::InitParameters)
        .Method("UnderAttack", &AIPlayer::UnderAttack)
        .Method("RetreatTime", &AIPlayer::RetreatTime)
        .Method("ImUnderAttack", &AIPlayer::ImUnderAttack)
        .Method("DieCounterTime", &AIPlayer::DieCounterTime);
}

}  // namespace game
