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
#include "game/enemies/base/Enemy.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/player/FPSPlayer.h"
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
    if (engine::Transform* t = target.Alive(); t && aiState == AIState::Attack && deltaYpos < 4.0f) {
        Vector3 to = t->position() - transform()->position();
        if (to.sqrMagnitude() > 1e-8f) {
            direction = to.normalized();
            if (cam) cam->SetForward(direction);
            // The body turns about the vertical only; the camera pitches.
            Vector3 flat{direction.x, 0.0f, direction.z};
            if (flat.sqrMagnitude() > 1e-8f) transform()->SetForward(flat.normalized());
        }
    }

    if (nav) {
        nav->speed = speed;
        nav->angularSpeed = angularSpeed;
        nav->acceleration = acceleration;
        nav->stoppingDistance = stopDistance;
    }

    stateMachine();
    StaleChoices();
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
        for (auto* pickup : found) {
            engine::NavMeshPath path;
            Vector3 at = pickup->transform()->position();
            engine::NavMesh::CalculatePath(from, at, engine::NavMesh::AllAreas, path);
            lastPathStatus = path.status;
            if (path.status == engine::NavMeshPathStatus::PathComplete && Mathf::Abs(from.y - at.y) < 100.0f) {
                list.emplace_back(pickup->gameObject());
            } else {
                messageLog = "Pickup " + pickup->gameObject()->name + " cannot be reached";
                engine::Log::Warning(messageLog, this);
            }
        }
    };
    collect(engine::FindObjectsOfType<HealthPickup>(), healthPickups);
    collect(engine::FindObjectsOfType<AmmoPickupC17>(), ammoPickups);
    collect(engine::FindObjectsOfType<WeaponPickupC17>(), weaponPickups);
    collect(engine::FindObjectsOfType<CubePickup>(), droppedCubesPickups);
    enemies.clear();
    for (Enemy* e : engine::FindObjectsOfType<Enemy>()) enemies.emplace_back(e->gameObject());
    // The older soldiers, spider-bots and tanks carry no Enemy component here; the level's enemy
    // container lists every enemy the level counts, so those are taken from it.
    if (EnemyManager* container = engine::FindObjectOfType<EnemyManager>()) {
        for (int i = 0; i < container->Children(); ++i) {
            engine::Transform* t = container->Item(i);
            engine::GameObject* g = t ? t->gameObject() : nullptr;
            if (!g || !g->activeInHierarchy() || !g->CompareTag("Enemy")) continue;
            bool listed = false;
            for (auto& known : enemies) listed = listed || known == g;
            if (!listed) enemies.emplace_back(g);
        }
    }
}

void AIPlayer::selectClosestTarget() {
    Vector3 from = transform()->position();
    auto choose = [&](const std::vector<engine::Ref<engine::GameObject>>& list, engine::Ref<engine::GameObject>& chosen,
                      float& distance, float& deltaY) {
        for (auto& item : list) {
            engine::GameObject* g = item.Alive();
            if (!g) continue;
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
        float d = Vector3::SqrDistance(from, g->transform()->position());
        if (d < distanceToEnemy) {
            closestEnemy = item;
            target = engine::Ref<engine::Transform>(g->transform());
            targetName = g->name;
            distanceToEnemy = d;
        }
    }
}

bool AIPlayer::SetDestination(const Vector3& where) {
    engine::NavMeshAgent* nav = agent.Alive();
    if (!nav || !nav->enabled()) return false;
    bool ok = nav->SetDestination(where);
    setDummyPosition(where);
    return ok;
}

void AIPlayer::MoveByState() {
    engine::Transform* t = target.Alive();
    engine::NavMeshAgent* nav = agent.Alive();
    Vector3 from = transform()->position();
    switch (aiState) {
    case AIState::Chase:
    case AIState::Attack: {
        engine::NavMeshPath path;
        engine::NavMesh::CalculatePath(from, t->position(), engine::NavMesh::AllAreas, path);
        lastPathStatus = path.status;
        engine::NavMeshHit blocked;
        AIPathBlocked = engine::NavMesh::Raycast(from, t->position(), blocked, engine::NavMesh::AllAreas);
        bool enabled = nav && nav->enabled();
        if (path.status == engine::NavMeshPathStatus::PathComplete && enabled) {
            SetDestination(t->position());
        } else if (path.status == engine::NavMeshPathStatus::PathPartial) {
            SetDestination(t->position());
            if (edgePush && AIIsOnOffMeshLink && nav && nav->isOnNavMesh()) {
                nav->SetEnabled(false);
                transform()->Translate({0.0f, jumpForceY, jumpForceZ}, engine::Space::Self);
                nav->SetEnabled(true);
            }
        } else if (enabled) {
            SetDestination(t->position());
        }
        break;
    }
    case AIState::PickupHealthMode:
    case AIState::PickupAmmoMode:
    case AIState::PickupWeaponMode:
    case AIState::PickupDroppedCubeMode: {
        StopFiring();
        stopDistance = 0.0f;
        findObjects();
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
