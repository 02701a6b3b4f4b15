// The bot's decisions: the state machine, the firing check, the retreat, the item search, the
// weapon choice and the lost-lock clock.
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/devtools/AIPlayer.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

namespace {
constexpr float kInf = Mathf::Infinity;
constexpr float Sq(float v) { return v * v; }
// Straight-line distances of the firing check, in world units (compared squared).
constexpr float kTooCloseDistance = 10.0f;
constexpr float kInnerGridDistance = 30.0f;
}  // namespace

void AIPlayer::SetState(AIState next) {
    if (next == aiState) return;
    Report(std::string("state ") + std::string(engine::EnumToName(aiState)) + " -> " +
           std::string(engine::EnumToName(next)));
    aiState = next;
}

bool AIPlayer::FrontCell() const {
    engine::GameObject* seen = detectionArray[0].Alive();
    return seen && seen->CompareTag("Enemy");
}

bool AIPlayer::CentreCell() const {
    engine::GameObject* seen = detectionArray[8].Alive();
    return seen && seen->CompareTag("Enemy");
}

bool AIPlayer::SideCellEmpty(int cell) const { return !detectionArray[static_cast<size_t>(cell)]; }

bool AIPlayer::AnyGunLoaded() const {
    PlayerWeapons* pw = playerWeapons.Alive();
    if (!pw) return true;
    for (const auto& ref : pw->weapons)
        if (Weapon* w = ref.Alive(); w && !w->unarmed && !IsMeleeWeapon(w->id) && (w->ammo > 0 || w->bulletsLeft > 0))
            return true;
    return false;
}

bool AIPlayer::checkAmmo() const {
    Weapon* w = PlayerActiveWeapon();
    return w && (w->ammo > 0 || w->bulletsLeft > 0);
}

void AIPlayer::stateMachine() {
    engine::Log::Info("<color=green><b>FINITE STATE MACHINE CALL</b></color>", this);
    currentWeaponNoEmpty = checkAmmo();
    engine::NavMeshAgent* nav = agent.Alive();
    if (HasTarget() && nav && nav->enabled()) distanceToTarget = remainingDistanceToTarget = nav->remainingDistance();

    bool closeCell = FrontCell() || CentreCell();
    stopDistanceMax = isMelee || (closeCell && aiState == AIState::Attack && distanceToEnemy < Sq(gridSize))
                          ? stopDistanceMinMelee
                          : 1.0f;

    // Every gun empty: fighting on only takes hits, and offline no rounds come but from pickups.
    // A player leaves the fight and fetches a gun or rounds wherever they lie, whoever is near.
    bool fetchRounds = !AnyGunLoaded() && (closestWeaponPickup || closestAmmoPickup);
    minimalSquareDistanceToPickup = fetchRounds ? Mathf::Infinity : Sq(PickupProximity);
    float safe = Sq(safeMinimumDistance);
    isSafeToPickup = distanceToEnemy > safe;
    if (distanceToEnemy < safe && !fetchRounds) SetState(AIState::Attack);

    bool attacking = aiState == AIState::Attack;
    if (fetchRounds) {
        SetState(distanceToAmmoPickup < distanceToWeaponPickup ? AIState::PickupAmmoMode : AIState::PickupWeaponMode);
        messageLog = "Every gun is empty: fetching rounds";
    } else if (isMelee && distanceToWeaponPickup < minimalSquareDistanceToPickup && isFirstTimeWeapon) {
        SetState(AIState::PickupWeaponMode);
        messageLog = "Pickup first weapon";
    } else if (!getHit) {
        if (distanceToHealthPickup < minimalSquareDistanceToPickup && distanceToEnemy > safe && closestHeathPickup &&
            !healthPickups.empty() && !attacking) {
            SetState(AIState::PickupHealthMode);
        } else if (distanceToDroppedCubes < minimalSquareDistanceToDroppedCube && isSafeToPickup &&
                   closestDroppedCubePickup && !attacking) {
            SetState(AIState::PickupDroppedCubeMode);
        } else if (distanceToWeaponPickup < minimalSquareDistanceToPickup && isSafeToPickup && closestWeaponPickup &&
                   !weaponPickups.empty() && !attacking) {
            SetState(AIState::PickupWeaponMode);
        } else if (distanceToAmmoPickup < minimalSquareDistanceToPickup && isSafeToPickup && closestAmmoPickup &&
                   !ammoPickups.empty() && !attacking) {
            SetState(AIState::PickupAmmoMode);
        }
    }

    if ((getHit || distanceToEnemy < safe) && HasTarget() && !fetchRounds) {
        SetState(AIState::Attack);
        InitParameters();
        // The choice is made again from the refresh's lists (every 0.2 s), not a new search in
        // every frame that an enemy is near.
        selectClosestTarget();
    }

    PlayerWeapons* pw = playerWeapons.Alive();
    if (isMelee && pw && pw->Count() > 2 && aiState != AIState::Attack) CicleWeapons();

    bool pickupMode = aiState == AIState::PickupHealthMode || aiState == AIState::PickupAmmoMode ||
                      aiState == AIState::PickupWeaponMode || aiState == AIState::PickupDroppedCubeMode;
    if (aiState == AIState::Retreat || pickupMode) {
        if (distanceToTarget <= 0.0f) {
            if (aiState == AIState::Retreat) {
                Retreat();
                raycastTarget();
                StopFiring();
                return;
            }
            findObjects();
            refreshTargets();
        }
        ActOnState();
        return;
    }
    RangeSelection();
}

void AIPlayer::RangeSelection() {
    float d = distanceToTarget;
    float health = HitPoints();
    float floor = static_cast<float>(minimumHealth);
    if (d > listenRadius) {
        SetState(AIState::Idle);
        TargetNoLocked = false;
        StopFiring();
    } else if (d > attackRadius && d < listenRadius) {
        if (health > floor || currentWeaponNoEmpty) {
            SetState(AIState::Chase);
            TargetNoLocked = false;
            StopFiring();
        } else {
            RechargeRoll();
        }
    } else if (d <= attackRadius) {
        if (isMelee) {
            Attack();
        } else if (!currentWeaponNoEmpty) {
            RechargeRoll();
        } else if (health > floor) {
            Attack();
        } else if (health < floor) {
            SetState(AIState::FindItems);
            FindItems();
            StopFiring();
        } else {
            ActOnState();
        }
    } else {
        ActOnState();
    }
}

void AIPlayer::RechargeRoll() {
    if (engine::Random::Range(0, rechargeWeapon) == 0) {
        SetState(AIState::CicleWeapons);
        CicleWeapons();
        StopFiring();
    } else {
        ActOnState();
    }
}

void AIPlayer::ActOnState() {
    switch (aiState) {
    case AIState::Idle:
    case AIState::Chase:
        TargetNoLocked = false;
        StopFiring();
        break;
    case AIState::Attack:
        Attack();
        break;
    case AIState::Retreat:
        Retreat();
        raycastTarget();
        StopFiring();
        break;
    case AIState::FindItems:
        FindItems();
        StopFiring();
        break;
    case AIState::CicleWeapons:
        CicleWeapons();
        StopFiring();
        break;
    default:
        break;
    }
}

void AIPlayer::Attack() {
    SetState(AIState::Attack);
    activeWeapon = engine::Ref<Weapon>(PlayerActiveWeapon());
    raycastTarget();
    if (engine::Transform* t = target.Alive()) {
        Vector3 flat = t->position() - transform()->position();
        flat.y = 0.0f;
        if (flat.sqrMagnitude() > 1e-8f) transform()->SetForward(flat.normalized());
    }
}

void AIPlayer::StopFiring() {
    if (Weapon* w = activeWeapon.Alive()) w->aiFire = false;
}

void AIPlayer::Fire() {
    Weapon* w = activeWeapon.Alive();
    if (!w) return;
    // The bot counts on a shot in every frame it fires, but a semi-automatic weapon fires once per
    // pull and a burst weapon one burst: after a pull, or once the burst is out, the trigger is let
    // go for a frame so that the next frame is a new pull.
    bool pulled = w->semiAuto && w->semiState;
    bool burstOut = w->burstFire && w->burstHold && !w->burstState;
    w->aiFire = !(pulled || burstOut);
}

void AIPlayer::Hold() { StopFiring(); }

void AIPlayer::raycastTarget() {
    // The line of sight is the shot's own ray: from the camera the weapon shoots from, on the
    // weapon's layers. Without them, the bot's origin and the default layers.
    // A state that flickered out of the attack for a frame skipped the aiming: the ray must
    // not leave along the last target's direction (a drone's, up in the sky).
    AimAtTarget();
    engine::GameObject* cam = playerCamera.Alive();
    Weapon* w = activeWeapon.Alive();
    Vector3 origin = cam ? cam->transform()->position() : transform()->position() + heightOffset;
    int mask = w ? w->bulletMask.value : engine::Physics::DefaultRaycastLayers;
    engine::RaycastHit hit;
    bool anything = engine::Physics::Raycast(origin, direction, hit, Mathf::Infinity, mask);
    engine::GameObject* struck = anything && hit.collider ? hit.collider->gameObject() : nullptr;
    // The target is locked only when the shot would strike it (any collider of its body) or
    // another enemy first, not a wall: the round would be lost and the bot would stand shooting at
    // cover. The too-close shot below needs no lock: within 2 by path nothing stands between a
    // ground target and the bot. A flyer that near is overhead, often above a wall: it needs one.
    bool inSight = OnTarget(struck);

    bool front = FrontCell();
    bool centre = CentreCell();
    bool attacking = aiState == AIState::Attack;
    bool retreating = aiState == AIState::Retreat;
    if ((front || centre) && attacking && distanceToEnemy <= Sq(attackRadius) && HasTarget()) {
        Fire();
        stopDistance = 1.0f;
    } else if (front && retreating) {
        Fire();
    } else if (centre && retreating && HasTarget()) {
        Fire();
    } else if (remainingDistanceToTarget < 2.0f && attacking && distanceToEnemy <= Sq(kTooCloseDistance) &&
               HasTarget() && !targetFlies) {
        engine::Log::Warning("<color=blue>Firing!!, ENEMY TO CLOSE!!</color>", this);
        Fire();
        stopDistance = 1.0f;
    } else {
        Hold();
    }

    if (!anything) {
        Hold();
        TargetNoLocked = true;
        if (!HasTarget()) {
            distanceToHealthPickup = distanceToAmmoPickup = distanceToWeaponPickup = distanceToEnemy = kInf;
            minimalSquareDistanceToDroppedCube = kInf;
            refreshTargets();
            InitParameters();
        }
        return;
    }
    RaycastHitObject = engine::Ref<engine::GameObject>(struck);
    if (front && distanceToEnemy <= Sq(kInnerGridDistance)) {
        engine::Log::Warning("Target is in the inner grid", this);
        if (distanceToEnemy <= Sq(attackRadius)) {
            engine::Log::Warning("Target is in range", this);
            if (!inSight) {
                engine::Log::Warning("Target is behind the corner, raycast get no target", this);
                TargetNoLocked = true;
                InitParameters();
                refreshTargets();
                SetNoTarget();
                Hold();
                stopDistance = 0.0f;
            }
        }
    } else if (inSight || front || centre) {
        TargetNoLocked = false;
        messageLog = "Target locked: " + (struck ? struck->name : std::string());
        engine::Log::Info(messageLog, this);
        if (!isMelee) {
            Fire();
        } else if (hit.distance <= stopDistanceMax || front || centre) {
            engine::Log::Info(messageLog, this);
            Fire();
        }
        stopDistance = stopDistanceMax;
    }
}

void AIPlayer::Retreat() {
    Hold();
    if (!canRetreat) return;
    engine::Transform* self = transform();
    Vector3 point;
    if (SideCellEmpty(6)) {
        point = self->position() - self->right() * retreatMaxDistance;
    } else if (SideCellEmpty(2)) {
        point = self->position() + self->right() * retreatMaxDistance;
    } else {
        int side = ways.empty() ? 1 : ways[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ways.size())))];
        point = self->position() + Vector3(static_cast<float>(side), 0.0f, -1.0f) * retreatMaxDistance;
    }
    SetDestination(point);
    messageLog = "Retreat";
    engine::Log::Info(messageLog, this);
    canRetreat = false;
    StartRoutine("RetreatTime", RetreatTime());
}

engine::Routine AIPlayer::RetreatTime() {
    co_await engine::WaitForSeconds(retreatMaxTime);
    distanceToTarget = kInf;
    if (engine::Transform* t = target.Alive()) SetDestination(t->position());
    SetState(AIState::Idle);
    InitParameters();
    canRetreat = true;
}

void AIPlayer::WalkTo(engine::GameObject* pickup) {
    if (!pickup) return;
    SetDestination(pickup->transform()->position());
    messageLog = "Walking to " + pickup->name;
    engine::Log::Info(messageLog, this);
}

void AIPlayer::FindItems() {
    stopDistance = 0.0f;
    if (HitPoints() < static_cast<float>(minimumHealth)) {
        WalkTo(closestHeathPickup.Alive());
        return;
    }
    Weapon* w = PlayerActiveWeapon();
    int loaded = w ? w->bulletsLeft : 0;
    int reserve = w ? w->ammo : 0;
    if (loaded >= reserve * minimumAmmoPercentage / 100) {
        findObjects();
        refreshTargets();
        SetState(AIState::Chase);
        stateMachine();
        return;
    }
    if (engine::GameObject* ammo = closestAmmoPickup.Alive())
        WalkTo(ammo);
    else
        WalkTo(closestWeaponPickup.Alive());
}

void AIPlayer::WeaponsStatus() {
    PlayerWeapons* pw = playerWeapons.Alive();
    if (!pw) return;
    weapons = pw->weapons;
    int current = pw->CurrentWeaponIndex();
    int wanted = current;
    if (!currentWeaponNoEmpty || isMelee) {
        for (size_t i = 0; i < weapons.size(); ++i) {
            Weapon* w = weapons[i].Alive();
            // Any gun with rounds, loaded or in reserve: a clip-size test of more than 10 passed
            // over the six-round shotgun, and the bot fought drones with the machete.
            if (w && !w->unarmed && !IsMeleeWeapon(w->id) && (w->bulletsLeft > 0 || w->ammo > 0)) {
                isFirstTimeWeapon = false;
                wanted = static_cast<int>(i);
            }
        }
    }
    // One step towards the wanted weapon per refresh, and only once the last switch has landed:
    // asking again while the switch routine runs would only restart it towards the same weapon.
    if (wanted != current && !pw->switching) {
        pw->SwitchToNext();
        messageLog = "Switching towards weapon " + std::to_string(wanted);
        engine::Log::Info(messageLog, this);
    }
}

void AIPlayer::CicleWeapons() {
    PlayerWeapons* pw = playerWeapons.Alive();
    Weapon* w = PlayerActiveWeapon();
    if (pw && w && w->ammo == 0 && !pw->switching) {
        pw->SwitchToNext();
        messageLog = "Cycling away from an empty weapon";
        engine::Log::Info(messageLog, this);
    }
    InitParameters();
}

void AIPlayer::SetNoTarget() {
    if (engine::Transform* t = target.Alive()) deltaYpos = Mathf::Abs(t->position().y - transform()->position().y);
    if (deltaYpos < 5.0f && aiState == AIState::Attack) {
        if (TargetNoLocked) {
            timeNoLock += engine::Time::deltaTime();
            if (timeNoLock > timeNoLockMax) SetState(AIState::Retreat);
        } else {
            timeNoLock = 0.0f;
        }
    }
}

}  // namespace game
