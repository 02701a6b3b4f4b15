#pragma once
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/WeaponID.h"
#include "game/devtools/AIPlayerRemoteLog.h"
#include "game/player/LogOnce.h"

namespace engine {
class Collider;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace game {

class AIPlayerPersistent;
class EarnAmmoScript;
class FPSPlayer;
class InputControl;
class Movement;
class PlayerWeapons;
class ResultScreenController;
class SaveLifeScript;
class UIRemoveAdsGameplay;
class Weapon;

/// The soak-test bot on the player object: while switched on it walks the player with a
/// navigation agent, targets the nearest enemy, aims the camera and pulls the active weapon's
/// AI trigger, collects pickups, switches weapons and answers the game's popups. Idle in normal
/// play: nothing but the developer run (`AIPlayerRun`) switches it on.
class AIPlayer : public engine::MonoBehaviour {
    VANTREL_TYPE(AIPlayer, engine::MonoBehaviour)

public:
    /// The bot's HTML log, remote log and uploads (off unless the developer log server is set).
    AIPlayerRemoteLog remoteLog;

    enum class AIState {
        Idle = 0,
        Chase = 1,
        Attack = 2,
        Retreat = 3,
        Reload = 4,
        Melee = 5,
        Dead = 6,
        FindItems = 7,
        CicleWeapons = 8,
        PickupHealthMode = 9,
        PickupAmmoMode = 10,
        PickupWeaponMode = 11,
        PickupDroppedCubeMode = 12,
    };

    // Configuration. Distances in world units; every threshold is squared where it meets a
    // squared distance.
    /// Path length beyond which the bot idles (editor range 100..500).
    float listenRadius = 350.0f;
    /// Path length within which the bot attacks; also its firing range (10..200).
    float attackRadius = 25.0f;
    /// Upper bound (exclusive) of the weapon-cycling roll (0..6).
    int rechargeWeapon = 2;
    float speed = 3.5f;
    /// Degrees per second.
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stopDistance = 1.0f;
    float stopDistanceMinMelee = 1.0f;
    float stopDistanceMax = 10.0f;
    /// Pickups are considered within this distance.
    float PickupProximity = 10.0f;
    /// Squared distance within which a dropped cube is collected.
    float minimalSquareDistanceToDroppedCube = 5.0f;
    int minimumHealth = 1;
    /// Percent of the reserve the loaded rounds must reach before the item search goes back to chasing.
    int minimumAmmoPercentage = 0;
    /// An enemy nearer than this makes pickups unsafe and forces an attack. Sized to the arenas,
    /// which are some 50 units across: at 400 no pickup would ever be safe.
    float safeMinimumDistance = 12.0f;
    /// Seconds the under-attack flag lasts.
    float UnderAttackTime = 2.0f;
    float retreatMaxTime = 4.0f;
    float retreatMaxDistance = 5.0f;
    /// Seconds without line of sight before retreating.
    float timeNoLockMax = 5.0f;
    /// Local up and forward offsets of the edge hop.
    float jumpForceY = 1.0f;
    float jumpForceZ = 1.0f;
    bool edgePush = true;
    /// Target refresh period, seconds.
    float maxTime = 0.2f;
    /// Origin offset of the line-of-sight ray.
    engine::Vector3 heightOffset{0.0f, 1.0f, 0.0f};
    /// The two side signs of the random retreat.
    std::vector<int> ways{1, -1};
    bool useDummyTarget = false;
    engine::Ref<engine::GameObject> dummyObject;
    /// Marker colours for a complete, partial and invalid path.
    std::vector<engine::Color> dummyTargetColor;
    /// Size of a sensor cell and spacing of the grid.
    float gridSize = 1.0f;
    /// The end-of-run clock runs while set.
    bool forceEnd = true;

    // Working state the game and the developer run read.
    AIState aiState = AIState::Idle;
    engine::Ref<engine::Transform> target;
    bool getHit = false;
    /// Per sensor cell, the object whose collider last entered it.
    std::array<engine::Ref<engine::GameObject>, 9> detectionArray{};

    // Death statistics.
    int dieCounter = 0;
    int ammoCounter = 0;
    float deathTimeRun = 0.0f;
    std::vector<float> deathTimes;
    std::vector<engine::Vector3> deathPlaces;
    std::vector<engine::Ref<engine::GameObject>> deathPlacesObjects;
    bool canUseCounterTime = true;
    float timeInSeconds = 0.0f;
    /// Shots the player's weapons fired while the bot played.
    int shots = 0;

    /// Cell offsets in cells: front, front right, right, back right, back, back left, left, front
    /// left, centre.
    static constexpr std::array<int, 9> gridX{0, 1, 1, 1, 0, -1, -1, -1, 0};
    static constexpr std::array<int, 9> gridZ{1, 1, 0, -1, -1, -1, 0, 1, 0};

    /// Turns the bot on: builds the sensor grid and takes the player's controls out of play.
    void SwitchOn();
    bool IsActive() const { return isActive; }
    /// The initialisation: gathers references, disables the player's own controls and finds
    /// the popups. Returns at once while the bot is off.
    void InitParameters();
    /// Sets the under-attack flag for `UnderAttackTime` seconds.
    void UnderAttack();
    /// The first object named `name`: active objects of the active scene first, then every
    /// loaded object (never a template).
    static engine::GameObject* FindObject(const std::string& name);
    static bool IsMeleeWeapon(WeaponID id);

    engine::Transform* GridPivot() const { return gridPivot.Alive(); }
    engine::GameObject* GridCell(int i) const { return gridObjects[static_cast<size_t>(i)].Alive(); }

    engine::Routine RetreatTime();
    engine::Routine ImUnderAttack();
    engine::Routine DieCounterTime();
    engine::Routine EndOfRun();

    static void Describe(engine::TypeBuilder<AIPlayer>& t);

private:
    friend class AIPlayerProbe;

    void Awake() override { remoteLog.OnCreated(gameObject()); }
    void Start() override;
    void OnDestroy() override { remoteLog.OnQuit(); }
    void Update() override;

    // Playing logic.
    void refreshTargets();
    void findObjects();
    void selectClosestTarget();
    void MoveByState();
    /// Whether the navigation mesh joins the mesh points nearest to the two points.
    static bool WalksBetween(const engine::Vector3& from, const engine::Vector3& to);
    void stateMachine();
    void ActOnState();
    void RangeSelection();
    void RechargeRoll();
    void Attack();
    void StopFiring();
    void raycastTarget();
    void Retreat();
    void FindItems();
    void WeaponsStatus();
    void CicleWeapons();
    void SetNoTarget();
    void setDummyPosition(const engine::Vector3& destination);
    bool checkAmmo() const;
    /// Some gun the player carries still has rounds, loaded or in reserve.
    bool AnyGunLoaded() const;
    void LostTargetReset();
    void StaleChoices();
    void WalkTo(engine::GameObject* pickup);
    bool SetDestination(const engine::Vector3& where);
    void Hold();
    void Fire();
    bool FrontCell() const;
    bool CentreCell() const;
    bool SideCellEmpty(int cell) const;
    bool HasTarget() const { return target.Alive() != nullptr; }
    /// Turns the body and pitches the camera at the target while attacking one in reach.
    void AimAtTarget();
    /// Where the bot aims: the centre of the target's body, not its feet.
    engine::Vector3 AimPoint() const;
    /// Where the bot walks to reach the target: below it when it flies.
    engine::Vector3 ChasePoint() const;
    /// The struck object is part of the targeted enemy (any collider of its body counts).
    bool OnTarget(const engine::GameObject* struck) const;
    /// Takes the player's own controls out of play (again after a continue may have given them back).
    void TakeControls();
    /// Whether a pickup can be walked to; asked of the navigation mesh once per pickup.
    bool Reachable(engine::Component* pickup, const engine::Vector3& from);
    /// A pickup the player would not use now (health at full, that weapon's reserve full).
    bool Useless(engine::GameObject* pickup) const;
    void CountShots();
    /// In a pickup mode within reach of the pickup: looks at it and presses use.
    void UsePickup();
    Weapon* PlayerActiveWeapon() const;
    float HitPoints() const;

    // Set-up and popups.
    void playerStatus();
    void timer();
    void createColliderGrid();
    void FindPopups();
    void CountDeath(bool recordPlace);
    /// Writes a line of the bot's own log (state changes, deaths, kills, the level end).
    void Report(const std::string& line);
    void SetState(AIState next);

    bool isActive = false;

    // References, gathered at each initialisation.
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<InputControl> inputControl;
    engine::Ref<Movement> movement;
    engine::Ref<FPSPlayer> fpsPlayer;
    engine::Ref<engine::GameObject> playerCamera, snapAimingObject;
    engine::Ref<PlayerWeapons> playerWeapons;
    engine::Ref<AIPlayerPersistent> persistent;
    engine::Ref<engine::GameObject> powerUpPopup, saveMePopup, earnAmmoPopup, deathPopup, rateUsPopup;
    engine::Ref<SaveLifeScript> saveLife;
    engine::Ref<EarnAmmoScript> earnAmmo;
    engine::Ref<UIRemoveAdsGameplay> removeAds;
    engine::Ref<engine::GameObject> resultScreen, resultContinueButton;
    engine::Ref<ResultScreenController> resultController;

    // Candidates and choices.
    std::vector<engine::Ref<engine::GameObject>> healthPickups, ammoPickups, weaponPickups, droppedCubesPickups;
    std::vector<engine::Ref<engine::GameObject>> enemies;
    /// Counted enemies that wait switched off.
    std::vector<engine::Ref<engine::GameObject>> waiting;
    engine::Ref<engine::GameObject> closestHeathPickup, closestAmmoPickup, closestWeaponPickup,
        closestDroppedCubePickup, closestEnemy;
    /// The collider of the target's body, whose bounds give the aim point.
    engine::Ref<engine::Collider> targetCollider;
    /// The pickup the bot walks to, to be taken with the use action once within reach.
    engine::Ref<engine::GameObject> reaching;
    float reachingFor = 0.0f;
    /// The last point the chase walked to, and whether the agent walks there now.
    engine::Vector3 chaseGoal;
    bool chaseGoalSet = false;
    /// The target flies (a drone or a helicopter): aimed at whatever its height, chased from below.
    bool targetFlies = false;
    struct EnemyBody {
        engine::Ref<engine::Collider> solid;
        engine::Ref<engine::Transform> body;
        bool flies = false;
    };
    /// Per enemy (instance id), its body and whether it flies.
    std::unordered_map<int, EnemyBody> bodies;
    const EnemyBody& BodyOf(engine::GameObject* enemy);
    /// Per pickup (instance id), whether the navigation mesh reaches it.
    std::unordered_map<int, bool> reachable;
    float distanceToHealthPickup = engine::Mathf::Infinity;
    float distanceToAmmoPickup = engine::Mathf::Infinity;
    float distanceToWeaponPickup = engine::Mathf::Infinity;
    float distanceToDroppedCubes = engine::Mathf::Infinity;
    float distanceToEnemy = engine::Mathf::Infinity;
    float distanceToTarget = engine::Mathf::Infinity;
    float remainingDistanceToTarget = 0.0f;
    float minimalSquareDistanceToPickup = 100.0f;
    float deltaHealthYpos = 0.0f, deltaAmmoYpos = 0.0f, deltaWeaponYpos = 0.0f, deltaCubeYpos = 0.0f;
    float deltaYpos = 0.0f;
    std::vector<engine::Ref<Weapon>> weapons;
    engine::Ref<Weapon> activeWeapon;
    engine::Ref<engine::GameObject> RaycastHitObject;

    // Flags and clocks.
    bool isMelee = false;
    bool currentWeaponNoEmpty = false;
    bool TargetNoLocked = false;
    bool canRetreat = true;
    bool isSafeToPickup = true;
    bool isFirstTimeWeapon = true;
    bool AIIsOnOffMeshLink = false;
    bool AIPathBlocked = false;
    float time = 0.0f;
    float timeNoLock = 0.0f;
    engine::Vector3 direction = engine::Vector3::forward();
    engine::NavMeshPathStatus lastPathStatus = engine::NavMeshPathStatus::PathInvalid;
    std::string messageLog;
    /// The name of the enemy targeted, for the bot's log when it is gone.
    std::string targetName;

    // Popups.
    bool isDead = false;
    bool needAmmo = false;
    bool deathPopupShown = false;
    bool resultScreenOpen = false;
    /// A continue was asked for the death on screen; cleared once no death popup shows.
    bool continueAsked = false;

    // Sensor grid.
    engine::Ref<engine::Transform> gridPivot;
    std::array<engine::Ref<engine::GameObject>, 9> gridObjects{};

    /// The references are gathered once, when the bot switches on.
    bool setUp = false;
    engine::Ref<Weapon> lastShooter;
    float lastShotTime = 0.0f;

    LogOnce missing;
};

}  // namespace game

VANTREL_ENUM_NAMES(game::AIPlayer::AIState, {0, "Idle"}, {1, "Chase"}, {2, "Attack"}, {3, "Retreat"},
                   {4, "Reload"}, {5, "Melee"}, {6, "Dead"}, {7, "FindItems"}, {8, "CicleWeapons"},
                   {9, "PickupHealthMode"}, {10, "PickupAmmoMode"}, {11, "PickupWeaponMode"},
                   {12, "PickupDroppedCubeMode"})
