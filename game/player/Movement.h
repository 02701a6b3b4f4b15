#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace engine {
class Rigidbody;
}

namespace game {

class BounceEffect;
class FPSRigidBodyWalker;
class Joystick;
class UIInputManager;

/// The joystick mover: every physics step it sets the body's velocity from the stick, adding
/// speed only while the body is slower than the stick asks, and bends the direction along a wall
/// the obstacle probe reports. It also turns the stick into the gameplay direction flags.
class Movement : public engine::MonoBehaviour {
    VANTREL_TYPE(Movement, engine::MonoBehaviour)

    /// Multipliers of the engine's keyboard axes in the combined stick input.
    class Axis {
    public:
        static inline float horizontal = 1.0f;
        static inline float vertical = 1.0f;
        /// The cross-platform axis "Horizontal" (the stick) plus the engine axis × `horizontal`.
        static float Horizontal();
        static float Vertical();
        static void Horizontal(float multiplier) { horizontal = multiplier; }
        static void Vertical(float multiplier) { vertical = multiplier; }
        static engine::Vector3 Both(float y) { return {Horizontal(), y, Vertical()}; }
    };

    engine::Ref<engine::Rigidbody> _rigidbody;
    /// Target ground speed, m/s; the walker ramps it.
    float speed = 0.0f;
    /// Drive along the player's forward direction instead of the stick.
    bool dashing = false;
    bool jump = false;
    engine::Ref<FPSRigidBodyWalker> physics;
    engine::Ref<BounceEffect> bounce;
    engine::Ref<Joystick> joystick;
    engine::Ref<UIInputManager> inputManager;

    engine::Vector3 velocity() const;
    void SetVelocity(const engine::Vector3& v);
    /// Whether the cross-platform button "Jump" is held.
    static bool JumpButton();
    engine::Vector3 TransformDirection(const engine::Vector3& v) const;
    /// Speeds closer than this (m/s) are the same speed.
    static constexpr float kSpeedTolerance = 1e-3f;
    /// `current` when it is at least as fast as `target`, otherwise `current` + `target`.
    static engine::Vector3 VectorClamp(const engine::Vector3& current, const engine::Vector3& target);
    /// The velocity law's step: `VectorClamp`, but never faster than `target` (the vertical part
    /// of `current` is kept).
    static engine::Vector3 Drive(const engine::Vector3& current, const engine::Vector3& target);
    void Jump();

    static void Describe(engine::TypeBuilder<Movement>& t);

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    LogOnce missing;
};

}  // namespace game
