#include "game/player/Movement.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"
#include "game/player/BounceEffect.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/IGameplayHud.h"
#include "game/player/IPlayerHud.h"
#include "game/player/Joystick.h"
#include "game/player/UIInputManager.h"
#include "platform/touch/CrossPlatformInput.h"

namespace game {

float Movement::Axis::Horizontal() {
    return platform::CrossPlatformInput::GetAxis("Horizontal") +
           engine::Input::GetAxis("Horizontal") * horizontal;
}

float Movement::Axis::Vertical() {
    return platform::CrossPlatformInput::GetAxis("Vertical") + engine::Input::GetAxis("Vertical") * vertical;
}

void Movement::Start() {
    physics = Locator::Get<FPSRigidBodyWalker>();
    bounce = Locator::Get<BounceEffect>();
    if (IPlayerHud* hud = IPlayerHud::FromLocator())
        if (IGameplayHud* gameplay = hud->Gameplay()) joystick = gameplay->GetJoystick();
    inputManager = UIInputManager::instance;
}

engine::Vector3 Movement::velocity() const {
    engine::Rigidbody* rb = _rigidbody.Alive();
    return rb ? rb->velocity() : engine::Vector3::zero();
}

void Movement::SetVelocity(const engine::Vector3& v) {
    if (engine::Rigidbody* rb = _rigidbody.Alive()) rb->SetVelocity(v);
}

bool Movement::JumpButton() { return platform::CrossPlatformInput::GetButton("Jump"); }

engine::Vector3 Movement::TransformDirection(const engine::Vector3& v) const {
    return transform()->TransformDirection(v);
}

engine::Vector3 Movement::VectorClamp(const engine::Vector3& current, const engine::Vector3& target) {
    // Equal speeds must count as equal: a body a rounding error slower than the stick would
    // otherwise get the whole target added once more.
    if (current.magnitude() + kSpeedTolerance >= target.magnitude()) return current;
    return current + target;
}

engine::Vector3 Movement::Drive(const engine::Vector3& current, const engine::Vector3& target) {
    engine::Vector3 next = VectorClamp(current, target);
    float limit = target.magnitude();
    // A body at least as fast as the stick asks is left alone.
    if (next == current || next.magnitude() <= limit) return next;
    // Adding the whole target to a body that already moves leaves it faster than the stick asks.
    // On the ground the walker brakes that back, but nothing does while it does not (in the air,
    // down or restarting), so the push stops at the target's speed. Gravity's share is kept.
    engine::Vector3 flat(next.x, 0.0f, next.z);
    float room = std::sqrt(std::max(0.0f, limit * limit - next.y * next.y));
    flat = engine::Vector3::ClampMagnitude(flat, room);
    return {flat.x, next.y, flat.z};
}

// The flags follow the stick and the keyboard's axes alike, so that a keyboard player can sprint.
void Movement::Update() {
    UIInputManager* flags = inputManager.Alive();
    if (!flags) flags = (inputManager = UIInputManager::instance).Alive();
    if (!flags) {
        missing.Error("Movement: no UIInputManager; the direction flags are not written", this);
        return;
    }
    float v = Axis::Vertical();
    float h = Axis::Horizontal();
    flags->getForward = v > 0.05f;
    flags->getBack = v < -0.05f;
    flags->getRight = h > 0.05f;
    flags->getLeft = h < -0.05f;
}

void Movement::FixedUpdate() {
    engine::Rigidbody* rb = _rigidbody.Alive();
    if (!rb) {
        missing.Error("Movement: _rigidbody is not set", this);
        return;
    }
    BounceEffect* probe = bounce.Alive();
    engine::Vector3 v = rb->velocity();
    engine::Vector3 stick(Axis::Horizontal(), 0.0f, Axis::Vertical());
    if (!probe || !probe->isBouncing) {
        if (!probe)
            missing.Error("Movement: no BounceEffect in the locator; walls do not bend the stick", this);
        engine::Vector3 target = dashing ? transform()->forward() * speed : TransformDirection(stick) * speed;
        rb->SetVelocity(Drive(v, target));
    } else if (FPSRigidBodyWalker* walker = physics.Alive(); walker && walker->grounded) {
        engine::Vector3 d = engine::Vector3::Reflect(TransformDirection(stick), probe->normal);
        rb->SetVelocity(Drive(v, d * speed));
    }
    if (jump && rb->velocity().y == 0.0f) jump = false;
}

void Movement::Jump() {
    engine::Rigidbody* rb = _rigidbody.Alive();
    if (!rb) return;
    if (JumpButton() && !jump) {
        rb->SetVelocity(rb->velocity() + engine::Vector3::up() * 10.0f);
        jump = true;
    }
    if (rb->velocity().y == 0.0f) jump = false;
}

void Movement::Describe(engine::TypeBuilder<Movement>& t) {
    t.Field("_rigidbody", &Movement::_rigidbody)
        .Field("speed", &Movement::speed)
        .Field("dashing", &Movement::dashing)
        .Method("Jump", &Movement::Jump)
        .ExecutionOrder(-110);
}

}  // namespace game
