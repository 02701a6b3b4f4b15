#pragma once
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class Physics2DSystem;
struct Body2DState;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::RigidbodyType2D, {0, "Dynamic"}, {1, "Kinematic"}, {2, "Static"})
VANTREL_ENUM_NAMES(engine::ForceMode2D, {0, "Force"}, {1, "Impulse"})

namespace engine {

/// A body of the 2D world: x, y position and rotation about z. Its colliders are the 2D colliders
/// on its object and below it. Angles are degrees, counter-clockwise positive (x towards y).
class Rigidbody2D : public Component {
    VANTREL_TYPE(Rigidbody2D, Component)

    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyTypeValue; }
    void SetBodyType(RigidbodyType2D value);
    bool isKinematic() const { return bodyTypeValue == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool value) {
        SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    /// kg; values of 0 or less are refused (logged). Inertia follows the colliders' shape.
    float mass() const { return massValue; }
    void SetMass(float value);
    /// Multiplies the world gravity for this body.
    float gravityScale() const { return gravityScaleValue; }
    void SetGravityScale(float value);
    /// Linear damping per second: v *= 1 / (1 + dt * drag) each step. Negative values are refused.
    float drag() const { return dragValue; }
    void SetDrag(float value);
    /// Angular damping per second, as drag.
    float angularDrag() const { return angularDragValue; }
    void SetAngularDrag(float value);
    bool freezeRotation() const { return freezeRotationValue; }
    void SetFreezeRotation(bool value);

    /// m/s.
    Vector2 velocity() const;
    void SetVelocity(const Vector2& value);
    /// Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Degrees, not wrapped (it keeps counting past 360).
    float rotation() const;
    /// Teleports the body (and its transform) to the angle.
    void SetRotation(float degrees);
    Vector2 position() const;
    void SetPosition(const Vector2& value);
    /// Moves a kinematic body there over the next step (others teleport).
    void MovePosition(const Vector2& target);
    void MoveRotation(float degrees);
    /// kg·m², about the centre of mass.
    float inertia() const;

    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(const Vector2& force, const Vector2& worldPoint,
                            ForceMode2D mode = ForceMode2D::Force);
    /// N·m (Force) or N·m·s (Impulse); positive turns counter-clockwise.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();

    static void Describe(TypeBuilder<Rigidbody2D>& type);

private:
    friend class Physics2DSystem;
    void OnEnable() override;
    void OnDisable() override;

    RigidbodyType2D bodyTypeValue = RigidbodyType2D::Dynamic;
    float massValue = 1.0f;
    float gravityScaleValue = 1.0f;
    float dragValue = 0.0f;
    float angularDragValue = 0.05f;
    bool freezeRotationValue = false;
    Physics2DSystem* system = nullptr;
    std::unique_ptr<Body2DState> state;
};

}  // namespace engine
