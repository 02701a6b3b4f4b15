#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

struct BodyNative;

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

/// Axes a body may not move or turn along (world axes).
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// A simulated body. Its colliders are the ones on its object and below it (down to the next
/// body). Kinematic bodies follow their transform (or MovePosition) and push dynamic ones.
class Rigidbody : public Component {
    VANTREL_TYPE(Rigidbody, Component)

    Rigidbody();
    ~Rigidbody() override;

    /// kg; values below 1e-7 are refused.
    float mass() const { return massValue; }
    void SetMass(float value);
    /// Linear damping per second (0 = none).
    float drag() const { return dragValue; }
    void SetDrag(float value);
    float angularDrag() const { return angularDragValue; }
    void SetAngularDrag(float value);
    bool useGravity() const { return useGravityValue; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return kinematicValue; }
    void SetIsKinematic(bool value);
    RigidbodyConstraints constraints() const { return constraintsValue; }
    void SetConstraints(RigidbodyConstraints value);
    bool freezeRotation() const { return HasFlag(constraintsValue, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool value);
    /// rad/s; angular speed is clamped to it.
    float maxAngularVelocity() const { return maxAngularVelocityValue; }
    void SetMaxAngularVelocity(float value);
    /// Colliders of the body take part in contacts.
    bool detectCollisions() const { return detectCollisionsValue; }
    void SetDetectCollisions(bool value);

    /// m/s, world.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    /// rad/s, world.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);
    /// Velocity of a world point moving with the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    /// Relative to the transform, unscaled local units. Computed from the colliders (volume
    /// weighted) until set.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    /// The body's pose; setting it moves the transform at once (a teleport).
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    /// Kinematic bodies travel there during the next step (pushing what is in the way); others
    /// teleport.
    void MovePosition(const Vector3& target);
    void MoveRotation(const Quaternion& target);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce({x, y, z}, mode); }
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPosition, ForceMode mode = ForceMode::Force);
    /// A push away from the explosion along centre-of-mass minus (position - up * upwardsModifier),
    /// scaled by 1 - distance / radius (distance from `explosionPosition` to the centre of mass);
    /// nothing at or beyond the radius, full force when the radius is 0. See docs/physics.md.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    static void Describe(TypeBuilder<Rigidbody>& type);

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Detach();
    /// The native body with pending setter changes applied (nullptr outside the world).
    BodyNative* CurrentBody();
    void ApplyForce(const Vector3& force, const Vector3* worldPoint, ForceMode mode);
    void ApplyTorque(const Vector3& torque, ForceMode mode);

    float massValue = 1.0f;
    float dragValue = 0.0f;
    float angularDragValue = 0.05f;
    bool useGravityValue = true;
    bool kinematicValue = false;
    bool detectCollisionsValue = true;
    RigidbodyConstraints constraintsValue = RigidbodyConstraints::None;
    float maxAngularVelocityValue = 7.0f;
    Vector3 customCenterOfMass;
    bool hasCustomCenterOfMass = false;
    // Held while the body is outside the world (or not yet built).
    Vector3 velocityValue;
    Vector3 angularVelocityValue;
    BodyNative* native = nullptr;
};

}  // namespace engine

VANTREL_ENUM_NAMES(engine::ForceMode, {0, "Force"}, {1, "Impulse"}, {2, "VelocityChange"}, {5, "Acceleration"})
VANTREL_ENUM_NAMES(engine::RigidbodyConstraints, {0, "None"}, {2, "FreezePositionX"}, {4, "FreezePositionY"},
                   {8, "FreezePositionZ"}, {16, "FreezeRotationX"}, {32, "FreezeRotationY"}, {64, "FreezeRotationZ"},
                   {14, "FreezePosition"}, {112, "FreezeRotation"}, {126, "FreezeAll"})
