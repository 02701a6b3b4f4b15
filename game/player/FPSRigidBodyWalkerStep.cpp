// The walker's physics step: inputs, sprint and stamina, speeds, pose, lean, falling, ground and
// slope tests, the velocity change and gravity.
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/player/IPlayerHud.h"
#include "game/player/InputControl.h"
#include "game/player/Movement.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/UIInputManager.h"
#include "game/weapons/PowerUp.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

// Runs the body's physics step: it reads the inputs, updates sprint, speed, pose and lean on the
// ground or tracks a fall in the air, then tests the ground and pushes the body. The ground state
// that picks between the two branches was found by the previous step, because the ground test
// comes after them. The velocity is sampled once near the top, and the final push is the
// difference between that sample and the wanted velocity. The slope test must precede the push,
// since it sets the body's facing, the diagonal limit and the steepness flag that the push reads.
void FPSRigidBodyWalker::FixedUpdate() {
    if (IPlayerHud* hud = managerUI.get())
        hud->SetStamina(staminaForSprintAmt, staminaForSprint);
    else
        missing.Error("FPSRigidBodyWalker: no HUD root; the stamina bar is not updated", this);
    if (engine::Time::timeScale() <= 0.0f) return;
    InputControl* in = InputComponent.Alive();
    FPSPlayer* player = FPSPlayerComponent.Alive();
    engine::Rigidbody* rb = body.Alive();
    if (!in || !player || !rb) {
        missing.Error("FPSRigidBodyWalker: the player needs an InputControl, an FPSPlayer and a Rigidbody",
                      this);
        return;
    }
    float dt = engine::Time::deltaTime();
    float r = CapsuleRadius();
    float h = CapsuleHeight();
    Vector3 p = position();
    Vector3 up = Vector3::up();

    // Fetched again each step so that the sprint test looks at the weapon the player holds now.
    WeaponBehaviorComponent = player->WeaponBehaviorComponent;
    sweepBase = prone || crouched ? p : p - up * (0.66f * r + 0.2f);
    sweepHeight = p + up * (0.66f * h - r);
    capsuleCastDist = prone ? r / 2.0f + 0.01f : (crouched ? r + 0.01f : 0.2f * playerHeightMod + 0.4f);
    // Upper end of the downward capsule casts in the ground test, the swim speed and the gravity
    // code, so it has to be set before them. With height 2 and radius 0.4 it lies 0.5 above the
    // walker.
    groundCastTop = p + up * (h / 2.0f - 1.25f * r);
    // Taken before any force of this step. The jump in the per-frame part reuses it as well.
    velocity = rb->velocity();

    // At 1 hit point or less the inputs keep their last values, and ApplyVelocityChange adds no
    // movement either.
    if (player->hitPoints > 1.0f) UpdateInputs(*in, dt);
    hideWeapon = (holdingBreath && lowerGunForSwim) || (climbing && lowerGunForClimb) ||
                 (holdingObject && lowerGunForHold);

    if (grounded)
        UpdateGrounded(*in, dt);
    else
        UpdateAirborne();

    if ((climbing || swimming) && !jumping) UpdateClimbSwimSpeed(*in);
    UpdateBreath();
    GroundTest();
    SlopeTest(*in);
    ApplyVelocityChange(*in);
    ApplyGravity(*in, dt);
}

engine::Vector2 FPSRigidBodyWalker::MoveInput(const InputControl& in) {
    // Key input passes through unclamped; its diagonal is shortened later by limitStrafeSpeed. A
    // stick at (1, 1) is cut to about (0.71, 0.71) here, while (0.3, 0.4) stays as it is and gives
    // half speed.
    if (in.keyboard) return {in.moveX, in.moveY};
    // On the touch screen the intents only carry the stick's direction flags; the body follows the
    // stick itself, as far as it is pushed and the way it points, as the joystick mover does.
    return engine::Vector2::ClampMagnitude({Movement::Axis::Horizontal(), Movement::Axis::Vertical()}, 1.0f);
}

void FPSRigidBodyWalker::UpdateInputs(const InputControl& in, float dt) {
    bool lookingUp = LookingUpWhileProne();
    engine::Vector2 move = MoveInput(in);
    if (forwardCollision.Wall()) {
        // In the air, or where the obstacle is a step, forward input still counts in front of a
        // wall.
        if (!grounded || forwardCollision.Step()) {
            inputY = lookingUp ? 0.0f : move.y;
        } else {
            // Against a wall only stepping back is taken.
            if (move.y < 0.0f) inputY = lookingUp ? 0.0f : move.y;
            // A rate far above the usual 3 makes the smoothed input follow at once instead of
            // gliding on into the wall.
            InputYLerpSpeed = 128.0f;
        }
    } else {
        if (sprintActive) {
            // A sprint sets the smoothed value as well, so it starts at full forward input and the
            // ramp of the ground speed alone shapes the acceleration.
            inputY = inputYSmoothed = 1.0f;
        } else if (lookingUp) {
            inputY = inputYSmoothed = 0.0f;
        } else {
            inputY = move.y;
        }
        InputYLerpSpeed = swimming ? 3.0f : InputLerpSpeed;
        // A step is climbed by moving the body directly, up by the stair lift and forward by one
        // step's travel. At speed 4, a vertical() of 1 and a 0.02 s step, that is 0.08 forward.
        // The forward input is zeroed so that the ordinary push does not keep building on top of
        // it.
        if (in.forwardHold && forwardCollision.Step()) {
            inputY = 0.0f;
            isStair = false;
            float groundSpeed = MovementComponent ? MovementComponent->speed : 0.0f;
            SetPosition(position() + Vector3(0.0f, StairLift(), 0.0f) +
                        transform()->forward() * (forwardCollision.vertical() * groundSpeed * dt));
        }
    }
    InputXLerpSpeed = swimming ? 3.0f : InputLerpSpeed;
    if (lookingUp)
        inputX = inputXSmoothed = 0.0f;
    else
        inputX = move.x;
    // Closes a fixed share of the remaining gap: rate 3 at a 0.02 s step takes 6 percent each
    // time, so 0 goes to 0.06 and then to about 0.116 on the way to 1.
    inputXSmoothed = Mathf::Lerp(inputXSmoothed, inputX, dt * InputXLerpSpeed);
    inputYSmoothed = Mathf::Lerp(inputYSmoothed, inputY, dt * InputYLerpSpeed);
}

float FPSRigidBodyWalker::StairLift() const {
    // Up onto the step the probe met and no higher: a full rise every step would throw the player
    // far above a kerb.
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(forwardCollision.stepLineStart, forwardCollision.stepLineEnd, hit,
                                   forwardCollision.layerMask.value))
        return 0.0f;
    // A step top 0.3 above the capsule bottom lifts by 0.3, one 1.4 above is capped at 1 with the
    // default stairHeight, and one below the bottom lifts by nothing.
    return Mathf::Clamp(hit.point.y - CapsuleBottom(), 0.0f, stairHeight);
}

// Settles a finished fall first, then works out the sprint, whose result picks the speed target.
// The speeds are ramped before the pose, so they see the eye height of the previous step.
void FPSRigidBodyWalker::UpdateGrounded(const InputControl& in, float dt) {
    float now = engine::Time::time();
    float y = position().y;
    // Rearmed on the ground so that the next airborne step stamps airTime once.
    airTimeState = true;
    if (falling) {
        fallingDistance = 0.0f;
        landStartTime = now;
        // Two separate limits apply. With the defaults, a drop of 4 plays the landing effects
        // without damage, while a drop of 7 exceeds 5.5 and passes the full 7 to the damage
        // calculation. Water silences the thud and prevents the damage.
        if (fallStartLevel - y > 2.0f) {
            if (!inWater) PlayAtCamera(landfx.Alive());
            PlayCameraClip("CameraLand");
        }
        if (y < fallStartLevel - fallDamageThreshold && !inWater) CalculateFallingDamage(fallStartLevel - y);
        falling = false;
    }
    bool running = UpdateSprint(in, dt);
    UpdateSpeeds(running, dt);
    UpdatePose();
    UpdateLean(in, dt);
}

bool FPSRigidBodyWalker::UpdateSprint(const InputControl& in, float dt) {
    float now = engine::Time::time();
    float ts = engine::Time::timeScale();
    FPSPlayer* player = FPSPlayerComponent.Alive();
    Weapon* weapon = WeaponBehaviorComponent.Alive();

    // Press toggles; releasing a hold longer than the delay ends the sprint.
    if (inputY != 0.0f) {
        if (in.sprintHold) {
            // The two state flags make a press and a release act once each, however many steps the
            // button stays down.
            if (!sprintStartState) {
                sprintStart = now;
                sprintStartState = true;
                sprintEndState = false;
                if (sprintEnd - now < sprintDelay * ts) sprintActive = !sprintActive;
            }
        } else if (!sprintEndState) {
            sprintEnd = now;
            sprintEndState = true;
            sprintStartState = false;
            // Tells a tap from a hold. With a delay of 0.4 at normal time scale, a tap of 0.1 s
            // leaves the toggled sprint running and a hold of 1 s ends it on release.
            if (sprintEnd - sprintStart > sprintDelay * ts) sprintActive = false;
        }
    } else if (!in.sprintHold) {
        sprintActive = false;
    }

    UIInputManager* flags = UIInputManager::instance.Alive();
    if (!flags)
        missing.Error("FPSRigidBodyWalker: no UIInputManager; sprinting needs its direction flags", this);
    // Sprinting needs left, right or forward without back; holding back rules it out even together
    // with a side direction. Without the flags object there is no sprint.
    bool direction = flags && (flags->getLeft || flags->getRight || flags->getForward || flags->getBack) &&
                     !flags->getBack;
    bool zoomed = player && player->zoomed;
    bool aimingWeapon = in.zoomHold && weapon && weapon->canZoom;
    // Firing, reloading and aiming count here only against a sprint already active; the other
    // conditions apply before one starts too.
    bool continues = (!sprintActive || (!in.fireHold && !in.reloadPress && !aimingWeapon)) &&
                     (!zoomed || !in.fireHold) && direction && !jumping && !swimming && !climbing &&
                     (!limitedSprint || staminaForSprintAmt > 0.0f);
    if (!continues) {
        cancelSprint = true;
        sprintActive = false;
        // The flag keeps the panting from restarting at each step; it is cleared when stamina
        // comes back.
        if (limitedSprint && staminaForSprintAmt <= 0.0f && !breathFxState && player && player->catchBreath &&
            catchBreathSound) {
            PlayAtCamera(player->catchBreath.Alive());
            breathFxState = true;
        }
    }
    // While the aim button stays down the cancel remains, so a run broken off by aiming cannot
    // resume until the button is released.
    if (!sprintActive && !in.zoomHold) cancelSprint = false;

    if (limitedSprint && staminaForSprintAmt <= 0.0f) staminaDepleted = true;
    // forwardHold is accepted beside inputY because climbing a step zeroes inputY, and the run
    // would otherwise break off at each stair.
    bool running = sprintActive && continues && (inputY > 0.0f || in.forwardHold) && !crouched && !prone &&
                   !cancelSprint && grounded;
    if (!running) {
        // Stamps the moment the run ended, once. The next run rearms it, so the recovery wait is
        // measured from the end of the latest run.
        if (sprintStopState) {
            sprintStopTime = now;
            sprintStopState = false;
        }
        canRun = false;
        if (limitedSprint) {
            // An emptied bar gets nothing until sprintRegenTime has passed and is then filled in
            // one go. A partly used bar refills at 0.25 per second without waiting, so going from
            // 4 to 5 takes 4 s.
            if (sprintRegenWait) {
                if (staminaDepleted) {
                    if (now > sprintStopTime + sprintRegenTime) {
                        staminaForSprintAmt = staminaForSprint;
                        staminaDepleted = false;
                        breathFxState = false;
                    }
                } else if (staminaForSprintAmt < staminaForSprint) {
                    staminaForSprintAmt += 0.25f * dt;
                }
            } else {
                // Without the wait, stamina returns at 1 per second, even from empty.
                if (staminaForSprintAmt < staminaForSprint) staminaForSprintAmt += dt;
                breathFxState = false;
            }
        }
    } else {
        canRun = true;
        if (player) player->zoomed = false;
        sprintStopState = true;
        // A full 5 lasts 2.5 s. The last step may land slightly below zero, which is why the empty
        // tests use <= 0.
        if (limitedSprint && staminaForSprintAmt > 0.0f) staminaForSprintAmt -= 2.0f * dt;
    }
    return running;
}

void FPSRigidBodyWalker::UpdateSpeeds(bool running, float dt) {
    // An increase of 0.1 with a speed power-up of 2 gives a factor of 1.2.
    float boost = 1.0f + PowerUp::speedIncreasePercentage * static_cast<float>(PowerUp::speed);
    Movement* mover = MovementComponent.Alive();
    if (!mover) {
        missing.Error("FPSRigidBodyWalker: no Movement on the player; the ground speed is not ramped", this);
    } else {
        // A reference into the joystick mover, so the ramp writes the speed that the stair move
        // and the velocity change read.
        float& s = mover->speed;
        UIInputManager* buttons = UIInputManager::instance.Alive();
        bool fastWalk = !buttons || buttons->GetFastWalk();
        if (running) {
            float target = sprintSpeed * boost;
            // Within 0.1 of the target the speed is left alone. Going from 4 to 9 at 12 per second
            // takes about 0.4 s.
            if (s < target - 0.1f)
                s += 12.0f * dt;
            else if (s > target + 0.1f)
                s -= 12.0f * dt;
        } else {
            // Swimming takes precedence over both walking speeds, and the slow walk gets no
            // power-up boost. With no button manager the fast walk is assumed.
            float target = swimming ? swimSpeed * boost : (!fastWalk ? m_SlowWalkSpeed : walkSpeed * boost);
            if (s > target + 0.1f)
                s -= 16.0f * dt;
            else if (s < target - 0.1f)
                s += 16.0f * dt;
        }
    }
    // Each factor moves by at most 1 per second, so aiming eases from 1 to 0.6 in 0.4 s. They are
    // multiplied together later.
    zoomSpeedAmt = Mathf::MoveTowards(zoomSpeedAmt, zoomSpeed ? zoomSpeedPercentage : 1.0f, dt);
    // The eye-height test makes this factor apply while prone as well. A prone player therefore
    // ends up at 0.35 * 0.45, about 0.16 of the ground speed with the defaults.
    crouchSpeedAmt = Mathf::MoveTowards(
        crouchSpeedAmt, crouched || midPos < standingCamHeight ? crouchSpeedPercentage : 1.0f, dt);
    proneSpeedAmt = Mathf::MoveTowards(proneSpeedAmt,
                                       prone && midPos < standingCamHeight ? proneSpeedPercentage : 1.0f, dt);
    speedAmtY = Mathf::MoveTowards(speedAmtY, inputY < 0.0f ? backwardSpeedPercentage : 1.0f, dt);
    // Counts for pure sideways movement only; any forward or backward input brings the factor back
    // towards 1.
    speedAmtX =
        Mathf::MoveTowards(speedAmtX, inputX != 0.0f && inputY == 0.0f ? strafeSpeedPercentage : 1.0f, dt);
}

void FPSRigidBodyWalker::UpdatePose() {
    // Eye height and capsule stay as they were set up for the first half second of a level.
    if (engine::Time::timeSinceLevelLoad() <= 0.5f) return;
    engine::CapsuleCollider* c = capsule.Alive();
    FPSPlayer* player = FPSPlayerComponent.Alive();
    bool down = player && player->hitPoints < 1.0f;
    // A player with less than 1 hit point sinks to the prone pose whatever the stance. The capsule
    // shrinks to 1.25 / 1.15, about 1.09, at the default height.
    if (prone || down) {
        midPos = proneCamHeight;
        if (c) c->SetHeight(crouchingCapsuleHeight / 1.15f);
    } else if (crouched) {
        midPos = crouchingCamHeight;
        if (c) c->SetHeight(crouchingCapsuleHeight);
    } else {
        midPos = standingCamHeight;
        if (c) c->SetHeight(standingCapsuleheight);
    }
}

void FPSRigidBodyWalker::UpdateLean(const InputControl& in, float dt) {
    if (!allowLeaning || leanDistance <= 0.0f) return;
    FPSPlayer* player = FPSPlayerComponent.Alive();
    // Zero means upright, so a failed condition, both lean buttons together or a blocked side all
    // bring the body back to the middle.
    float target = 0.0f;
    if (engine::Time::timeSinceLevelLoad() > 0.5f && player && player->hitPoints > 0.0f && !sprintActive &&
        !prone && grounded && in.leanLeftHold != in.leanRightHold) {
        float r = CapsuleRadius();
        Vector3 p = position();
        // When standing, the sweep starts a radius above the walker's centre, so low obstacles do
        // not stop the lean.
        leanCheckPos = crouched ? p : p + Vector3::up() * r;
        leanCheckPos2 = p + Vector3::up() * (CapsuleHeight() / 2.0f - r);
        Vector3 side = in.leanLeftHold ? -transform()->right() : transform()->right();
        // A wall closer than the lean distance keeps the player upright.
        if (!engine::Physics::CapsuleCast(leanCheckPos, leanCheckPos2, 0.8f * r, side, leanDistance,
                                          clipMask.value))
            target = in.leanLeftHold ? -leanDistance : leanDistance;
    }
    leanAmt = target;
    // leanAmt switches at once while leanPos glides after it. leanVel carries the glide's speed
    // from step to step and must not be reset between them.
    leanPos = Mathf::SmoothDamp(leanPos, target, leanVel, 0.1f, Mathf::Infinity, dt);
    if (engine::CapsuleCollider* lean = leanCol.Alive()) {
        // Follows the wanted lean and not the eased one, so the lean collider is on from the first
        // step of the movement.
        lean->SetEnabled(Mathf::Abs(leanAmt) > 0.1f);
        lean->SetHeight(crouched ? 0.75f : 1.5f);
    }
}

void FPSRigidBodyWalker::UpdateAirborne() {
    float y = position().y;
    // Marks the time of leaving the ground; ApplyVelocityChange allows steering for 0.3 s after
    // it.
    if (airTimeState) {
        airTime = engine::Time::time();
        airTimeState = false;
    }
    fallingDistance = fallStartLevel - y;
    // The fall is measured from the height of the first airborne step, not from the top of a jump.
    // Jumping up and coming down on the same level therefore counts as no fall.
    if (!falling) {
        falling = true;
        fallStartLevel = y;
    }
}

void FPSRigidBodyWalker::UpdateClimbSwimSpeed(const InputControl& in) {
    Movement* mover = MovementComponent.Alive();
    // Without forward input the mover's vertical speed is cleared, so the player does not drift on
    // up or down.
    if (in.moveY <= 0.1f) {
        if (mover) mover->SetVelocity({velocity.x, 0.0f, velocity.z});
        return;
    }
    SmoothMouseLook* look = MouseLookComponent.Alive();
    float pitch = look ? look->inputY : 0.0f;
    float v = 0.0f;
    if (climbing) {
        // The view pitch steers the climb, with 1 added so that a level look still rises. At
        // climbSpeed 4, pitch 0 gives 1, pitch -48 gives -3, and pitch 48 gives 5, which is
        // clamped to 4.
        v = Mathf::Clamp(climbSpeed * pitch / 48.0f + 1.0f, -climbSpeed, climbSpeed);
    } else if (belowWater) {
        v = swimSpeed * pitch / 48.0f + 1.0f;
        engine::RaycastHit bottomHit;
        // Looking down near the bottom stops the descent instead of pressing the capsule into the
        // ground.
        if (pitch <= -15.0f &&
            engine::Physics::CapsuleCast(position(), groundCastTop, 0.9f * CapsuleRadius(), Vector3::down(),
                                         bottomHit, capsuleCastHeight, clipMask.value))
            v = 0.0f;
    } else {
        // At the surface only a steep downward look dives: at swimSpeed 4, pitch -60 gives 1 - 5 =
        // -4, while pitch -40 gives 0 and keeps the player level.
        v = pitch < -55.0f ? 1.0f - Mathf::Abs(pitch / 48.0f) * swimSpeed : 0.0f;
    }
    // Kept for ApplyVelocityChange, which uses it as the vertical push on a ladder.
    verticalSpeedAmt = v;
    if (mover) mover->SetVelocity({velocity.x, v, velocity.z});
}

void FPSRigidBodyWalker::UpdateBreath() {
    float now = engine::Time::time();
    FPSPlayer* player = FPSPlayerComponent.Alive();
    if (holdingBreath) {
        // With a duration of 15, drowning is flagged after 10 s, which only earns a gasp on coming
        // up. Damage starts after 15 s and repeats every 1.75 s.
        if (now - diveStartTime > holdBreathDuration / 1.5f) drowning = true;
        if (now - diveStartTime > holdBreathDuration && now > drownStartTime) {
            if (player) player->ApplyDamage(static_cast<int>(drownDamage));
            drownStartTime = now + 1.75f;
        }
    } else if (drowning) {
        if (player) PlayAtCamera(player->gasp.Alive(), 0.75f);
        // Cleared so that the gasp plays once per dive.
        drowning = false;
    }
}

void FPSRigidBodyWalker::GroundTest() {
    engine::RaycastHit hit;
    float r = CapsuleRadius();
    // The 0.9 radius keeps the cast off walls that the capsule itself is touching.
    bool found = engine::Physics::CapsuleCast(position(), groundCastTop, 0.9f * r, Vector3::down(), hit,
                                              capsuleCastHeight, clipMask.value);
    // Ladders and water count as ground, so pose, sprint and fall handling take the grounded
    // branch there and a fall into either one ends.
    grounded = found || climbing || swimming;
    Footsteps* steps = FootstepsComponent.Alive();
    if (!steps) return;
    if (climbing) {
        if (steps->dirtLand) landfx = steps->dirtLand;
    } else if (found && !inWater && !swimming && hit.collider) {
        // The clip is chosen when ground is found and the fall is settled in the following step,
        // so the landing sound matches the surface landed on. Tags without their own sound use the
        // dirt clip, and a missing clip leaves the previous one in place.
        const std::string& tag = hit.collider->gameObject()->tag;
        engine::Ref<engine::AudioClip> clip = tag == "Water"   ? steps->waterLand
                                              : tag == "Wood"  ? steps->woodLand
                                              : tag == "Metal" ? steps->metalLand
                                              : tag == "Stone" ? steps->stoneLand
                                                               : steps->dirtLand;
        if (clip) landfx = clip;
    }
}

void FPSRigidBodyWalker::SlopeTest(const InputControl& in) {
    engine::RaycastHit hit;
    float r = CapsuleRadius();
    Vector3 p = position();
    if (engine::Physics::Raycast(p, Vector3::down(), hit, rayCastHeight, clipMask.value)) {
        if (Footsteps* steps = FootstepsComponent.Alive(); steps && hit.collider)
            steps->materialType = hit.collider->gameObject()->tag;
        bool steep = Vector3::Angle(hit.normal, Vector3::up()) > static_cast<float>(slopeLimit) && !inWater;
        // moveDirection still holds the previous step's movement here. On a steep slope with the
        // ground below at height 1, ground ahead at 1.3 blocks the way, while 0.7 is downhill and
        // stays walkable.
        engine::RaycastHit ahead;
        // Ground ahead at the same height or higher: the slope rises in the walking direction.
        rayTooSteep = steep &&
                      engine::Physics::Raycast(p + moveDirection.normalized() * r, Vector3::down(), ahead,
                                               rayCastHeight, clipMask.value) &&
                      ahead.point.y >= hit.point.y;
    }
    // Only keys add up to a diagonal longer than 1; the stick's vector never is.
    limitStrafeSpeed =
        in.keyboard && Mathf::Abs(inputX) > 0.5f && Mathf::Abs(inputY) > 0.5f ? diagonalStrafeAmt : 1.0f;
    // Copies the camera's yaw only, so looking up or down does not tilt the body. It has to happen
    // before the movement input is turned into world space.
    if (engine::GameObject* cameraObj = CameraObj.Alive())
        transform()->SetEulerAngles({0.0f, cameraObj->transform()->eulerAngles().y, 0.0f});
    else
        missing.Error("FPSRigidBodyWalker: CameraObj is not set; the body does not turn with the view", this);
}

void FPSRigidBodyWalker::ApplyVelocityChange(const InputControl& in) {
    FPSPlayer* player = FPSPlayerComponent.Alive();
    engine::Rigidbody* rb = body.Alive();
    float now = engine::Time::time();
    // The last test gives 0.3 s of steering after the ground is lost; beyond that the body keeps
    // its horizontal momentum.
    if (grounded || climbing || swimming || now - airTime < 0.3f) {
        if (player->hitPoints > 1.0f && !player->restarting) {
            // Sliding needs both the capsule and the ray to report a steep slope, and never
            // happens on a ladder or in water.
            if (!capsuleTooSteep || climbing || swimming || !rayTooSteep) {
                // The target follows the joystick mover's ground speed.
                float groundSpeed = MovementComponent ? MovementComponent->speed : speed;
                moveDirection = transform()->TransformDirection(
                    {inputXSmoothed * limitStrafeSpeed, 0.0f, limitStrafeSpeed * inputYSmoothed});
                // With the defaults, walking backwards at ground speed 4 settles at 4 * 0.6 = 2.4,
                // and aiming as well brings it to 1.44.
                moveDirection = moveDirection * groundSpeed * speedAmtX * speedAmtY * crouchSpeedAmt *
                                proneSpeedAmt * zoomSpeedAmt;
                // Pushing by the difference steers towards the wanted velocity instead of adding
                // to the current one. With no input the target is zero and the push cancels the
                // motion.
                velocityChange = moveDirection - velocity;
                float limit = static_cast<float>(maxVelocityChange);
                // The limit spreads large changes over several steps: stopping from 9 along one
                // axis takes -5 and then -4.
                velocityChange.x = Mathf::Clamp(velocityChange.x, -limit, limit);
                velocityChange.z = Mathf::Clamp(velocityChange.z, -limit, limit);
                // Off the ladder the vertical speed is left to gravity and the jump.
                velocityChange.y = 0.0f;
                if (climbing) {
                    // Forward input takes precedence and follows the view; otherwise jump climbs
                    // and crouch descends at three quarters of climbSpeed, 3 with the default of
                    // 4.
                    if (in.moveY > 0.1f) {
                        velocityChange.y = verticalSpeedAmt;
                    } else if (in.jumpHold) {
                        velocityChange.y = climbSpeed * 0.75f;
                        inputY = inputYSmoothed = 1.0f;
                    } else if (in.crouchHold) {
                        velocityChange.y = -climbSpeed * 0.75f;
                        inputY = -1.0f;
                        inputYSmoothed = 1.0f;
                    }
                }
                rb->AddForce(velocityChange, engine::ForceMode::VelocityChange);
                // The body is moved by physics, so the navigation agent is put back on its
                // position each time.
                if (engine::NavMeshAgent* a = agent.Alive()) a->Warp(position());
            } else {
                // Too steep: slide off.
                rb->AddForce({0.0f, -2.0f, 0.0f}, engine::ForceMode::VelocityChange);
            }
        }
    }
    if (player->hitPoints < 1.0f || player->restarting) {
        // With the rotation released the body can topple over, and the mouse look is switched off
        // so that it no longer turns the view.
        rb->SetFreezeRotation(false);
        if (SmoothMouseLook* look = MouseLookComponent.Alive()) look->SetEnabled(false);
    }
}

void FPSRigidBodyWalker::ApplyGravity(const InputControl& in, float dt) {
    engine::Rigidbody* rb = body.Alive();
    float now = engine::Time::time();
    // On a ladder the vertical movement comes from ApplyVelocityChange alone, and gravity would
    // pull the player down.
    if (climbing) {
        rb->SetUseGravity(false);
        return;
    }
    if (!swimming) {
        rb->SetUseGravity(true);
        // Multiplying by the mass makes the extra pull the same acceleration for a body of any
        // weight, 15 by default, on top of the engine's own gravity.
        rb->AddForce({0.0f, -rb->mass() * static_cast<float>(gravity), 0.0f});
        return;
    }
    rb->SetUseGravity(false);
    // For the first 0.2 s in the water the swim controls are held back. A player who landed less
    // than 0.3 s ago is pushed under, unless the bottom is already close.
    if (now - swimStartTime < 0.2f) {
        engine::RaycastHit bottomHit;
        if (now - landStartTime < 0.3f &&
            !engine::Physics::CapsuleCast(position(), groundCastTop, 0.9f * CapsuleRadius(), Vector3::down(),
                                          bottomHit, capsuleCastHeight, clipMask.value))
            rb->AddForce({0.0f, -6.0f, 0.0f}, engine::ForceMode::VelocityChange);
        return;
    }
    // Vertical swim speed changes by 4 per second, so rising from rest to 3 takes 0.75 s. Jump has
    // precedence over crouch, and with neither held a submerged player slowly sinks at 0.2.
    if (in.jumpHold) {
        if (belowWater) {
            swimmingVerticalSpeed = Mathf::MoveTowards(swimmingVerticalSpeed, 3.0f, 4.0f * dt);
            // Blocks the jump while surfacing, so that a button held on the way up does not launch
            // the player out of the water.
            if (holdingBreath) canWaterJump = false;
        } else {
            swimmingVerticalSpeed = 0.0f;
        }
    } else if (in.crouchHold) {
        swimmingVerticalSpeed = Mathf::MoveTowards(swimmingVerticalSpeed, -3.0f, 4.0f * dt);
    } else if (belowWater) {
        swimmingVerticalSpeed = Mathf::MoveTowards(swimmingVerticalSpeed, -0.2f, 4.0f * dt);
    } else {
        swimmingVerticalSpeed = 0.0f;
    }
    // Jumping is allowed again once the player is at the surface and has let go of the button.
    if (!belowWater && !in.jumpHold) canWaterJump = true;
    rb->AddForce({0.0f, swimmingVerticalSpeed, 0.0f}, engine::ForceMode::VelocityChange);
}

}  // namespace game
