#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/ForwardCollision.h"
#include "game/player/InterfaceRef.h"
#include "game/player/LogOnce.h"

namespace engine {
class CapsuleCollider;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace game {

class FPSPlayer;
class Footsteps;
class IPlayerHud;
class InputControl;
class Movement;
class SmoothMouseLook;
class Weapon;
class WorldRecenter;

/// The first-person body: a rigid body with a capsule and frozen rotation. It turns the movement
/// intents into stance (standing, crouched, prone), sprint and stamina, jumps, leans, falls with
/// fall damage, climbing and swimming, and applies a velocity change and extra gravity to the body
/// every physics step. It also ramps the joystick mover's target ground speed.
class FPSRigidBodyWalker : public engine::MonoBehaviour {
    VANTREL_TYPE(FPSRigidBodyWalker, engine::MonoBehaviour)

    enum class sprintType { hold = 0, toggle = 1, both = 2 };

    // Tunables (scenes may override them).
    float walkSpeed = 4.0f;
    float m_SlowWalkSpeed = 2.0f;
    float sprintSpeed = 9.0f;
    float swimSpeed = 4.0f;
    float climbSpeed = 4.0f;
    /// Jump height parameter; rescaled by the height modifier at start.
    float jumpSpeed = 3.0f;
    /// Extra downward force per unit of mass, off ladders and out of water.
    int gravity = 15;
    /// Steepest walkable slope, degrees.
    int slopeLimit = 50;
    float stairHeight = 1.0f;
    sprintType sprintMode = sprintType::both;
    /// Stamina limits sprinting; rewritten every frame from the speed power-up.
    bool limitedSprint = true;
    bool sprintRegenWait = true;
    /// Set to 6 before the first frame.
    float sprintRegenTime = 3.0f;
    /// Full stamina; running drains 2 per second.
    float staminaForSprint = 5.0f;
    bool catchBreathSound = true;
    bool allowProne = true;
    bool allowLeaning = true;
    /// The object carrying the lean collider.
    engine::Ref<engine::GameObject> leanObj;
    bool lowerGunForClimb = true;
    bool lowerGunForSwim = true;
    bool lowerGunForHold = true;
    float holdBreathDuration = 15.0f;
    float drownDamage = 7.0f;
    float InputLerpSpeed = 3.0f;
    float diagonalStrafeAmt = 0.7071f;
    float backwardSpeedPercentage = 0.6f;
    float crouchSpeedPercentage = 0.35f;
    float proneSpeedPercentage = 0.45f;
    float strafeSpeedPercentage = 0.8f;
    float zoomSpeedPercentage = 0.6f;
    float standingCamHeight = 0.9f;
    float crouchingCamHeight = 0.45f;
    float proneCamHeight = -0.3f;
    float playerHeightMod = 0.0f;
    float crouchHeightPercentage = 0.5f;
    /// Metres of fall that do no damage.
    float fallDamageThreshold = 5.5f;
    /// Damage per metre of fall; 0 or less turns fall damage off.
    float fallDamageMultiplier = 2.0f;
    /// Seconds after landing before the next jump.
    float antiBunnyHopFactor = 0.35f;
    /// Layers of the walker's casts, rays and room checks.
    engine::LayerMask clipMask = engine::LayerMask(kPlayerProbeMask);
    engine::Ref<engine::GameObject> mainObj;
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<engine::GameObject> CameraObj;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::AudioClip> landfx;
    engine::Ref<engine::NavMeshAgent> agent;
    ForwardCollision forwardCollision;

    /// Largest velocity change per horizontal axis and physics step.
    int maxVelocityChange = 5;
    float standingCapsuleheight = 2.0f;
    float crouchingCapsuleHeight = 1.25f;
    float capsuleCastHeight = 0.75f;
    float rayCastHeight = 2.6f;
    float leanDistance = 0.75f;
    float capsuleCastDist = 0.4f;

    // Inputs.
    float inputX = 0.0f, inputY = 0.0f, inputXSmoothed = 0.0f, inputYSmoothed = 0.0f;
    float InputXLerpSpeed = 0.0f, InputYLerpSpeed = 0.0f;
    float limitStrafeSpeed = 0.0f;
    engine::Vector3 moveDirection, velocityChange, velocity;

    // Speed factors, each ramped between its percentage and 1.
    float speedAmtX = 1.0f, speedAmtY = 1.0f, crouchSpeedAmt = 1.0f, proneSpeedAmt = 1.0f,
          zoomSpeedAmt = 1.0f;
    /// Set by the iron sights while aiming.
    bool zoomSpeed = false;
    /// The walker's own speed term. The velocity change follows the joystick mover's target speed
    /// instead, so that a released stick brings the body to rest.
    float speed = 0.0f;

    // Stance.
    bool crouched = false, crouchState = false, crouchRisen = false;
    bool prone = false, proneState = false, proneRisen = false, proneMove = false;
    /// Current eye height.
    float midPos = 0.9f;
    /// Eye-height smoothing time read by the camera bob.
    float camDampSpeed = 0.0f;
    bool moving = false;

    // Sprint.
    bool sprintActive = false, canRun = true, cancelSprint = false;
    float sprintStart = -2.0f, sprintEnd = 0.0f;
    bool sprintStartState = false, sprintEndState = false;
    float sprintStopTime = 0.0f;
    bool sprintStopState = true;
    float sprintDelay = 0.0f;
    float staminaForSprintAmt = 0.0f;
    bool staminaDepleted = false, breathFxState = false;

    // Jump and fall.
    bool jumping = false;
    float jumpTimer = 0.0f;
    bool jumpBtn = true, jumpfxstate = true;
    float landStartTime = 0.0f;
    bool grounded = false;
    float airTime = 0.0f;
    bool airTimeState = false, falling = false;
    float fallStartLevel = 0.0f, fallingDistance = 0.0f;
    bool rayTooSteep = false, capsuleTooSteep = false;
    float lowpos = 0.0f;
    bool parentState = false;
    bool isStair = false;

    // Lean.
    float leanAmt = 0.0f, leanPos = 0.0f, leanVel = 0.0f;
    engine::Vector3 leanCheckPos, leanCheckPos2;
    engine::Ref<engine::CapsuleCollider> leanCol;

    // Water and climbing (written by the water and ladder volumes).
    bool inWater = false, swimming = false, belowWater = false, holdingBreath = false, canWaterJump = true;
    float swimStartTime = 0.0f, diveStartTime = 0.0f;
    bool drowning = false;
    float drownStartTime = 0.0f, swimmingVerticalSpeed = 0.0f;
    bool climbing = false, noClimbingSfx = false;
    float verticalSpeedAmt = 4.0f;
    /// Set by the object carrier.
    bool holdingObject = false;
    bool hideWeapon = false;

    float RayCastHeight() const { return rayCastHeight; }
    engine::Vector3 position() const;
    void SetPosition(const engine::Vector3& p);
    engine::Rigidbody* rigidbody() const { return body.Alive(); }
    void SetRigidbody(engine::Rigidbody* value);

    void CalculateFallingDamage(float fallDistance);
    bool StairCheck(engine::Vector3 sweepBase);
    void StairStep();

    static void Describe(engine::TypeBuilder<FPSRigidBodyWalker>& t);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    // Per frame.
    void UpdateCrouch(const InputControl& in);
    void UpdateProne(const InputControl& in);
    void UpdateJump(const InputControl& in);
    bool RoomToStand() const;
    bool RoomToCrouch() const;
    engine::Vector3 RoomBase() const;
    float CameraHeightAboveWalker() const;

    // Per physics step.
    /// The movement input: the intents from the keys, the stick's own vector on the touch screen.
    static engine::Vector2 MoveInput(const InputControl& in);
    void UpdateInputs(const InputControl& in, float dt);
    /// How far the stair assist lifts the body: to the top of the step met, at most `stairHeight`.
    float StairLift() const;
    void UpdateGrounded(const InputControl& in, float dt);
    bool UpdateSprint(const InputControl& in, float dt);
    void UpdateSpeeds(bool running, float dt);
    void UpdatePose();
    void UpdateLean(const InputControl& in, float dt);
    void UpdateAirborne();
    void UpdateClimbSwimSpeed(const InputControl& in);
    void UpdateBreath();
    void GroundTest();
    void SlopeTest(const InputControl& in);
    void ApplyVelocityChange(const InputControl& in);
    void ApplyGravity(const InputControl& in, float dt);

    void PlayAtCamera(engine::AudioClip* clip, float volume = 1.0f);
    void PlayCameraClip(const char* name);
    float CapsuleBottom() const;
    float CapsuleHeight() const;
    float CapsuleRadius() const;
    bool LookingUpWhileProne() const;
    bool Missing(bool present, const char* what);
    engine::Routine StairStepRoutine();

    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::CapsuleCollider> capsule;
    InterfaceRef<IPlayerHud> managerUI;
    engine::Ref<engine::Transform> mainCameraTransform;
    engine::Ref<SmoothMouseLook> MouseLookComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<Footsteps> FootstepsComponent;
    engine::Ref<WorldRecenter> WorldRecenterComponent;
    engine::Ref<Movement> MovementComponent;
    engine::Ref<Weapon> WeaponBehaviorComponent;
    engine::Vector3 sweepBase, sweepHeight, groundCastTop;
    bool stairStepStarted = false;
    LogOnce missing;
};

}  // namespace game

VANTREL_ENUM_NAMES(game::FPSRigidBodyWalker::sprintType, {0, "hold"}, {1, "toggle"}, {2, "both"})
