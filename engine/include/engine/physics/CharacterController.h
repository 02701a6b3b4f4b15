#pragma once
#include "engine/physics/Collider.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

/// Which sides of a controller touched something during the last move.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// An upright capsule moved by Move/SimpleMove with swept collision and sliding. It is not pushed
/// by bodies and does not push them (OnControllerColliderHit tells what it touched); bodies bump
/// into it. It counts as a body for trigger contacts.
class CharacterController : public Collider {
    VANTREL_TYPE(CharacterController, Collider)

    CharacterController() : Collider(ColliderShape::Controller) {}

    /// Moves by `motion` (world units), sliding along what it meets, stepping up ledges no higher
    /// than stepOffset and refusing to climb slopes steeper than slopeLimit.
    CollisionFlags Move(const Vector3& motion);
    /// Moves at `speed` (m/s, its y ignored) for this frame's delta time, falling with gravity while
    /// not grounded. Returns isGrounded.
    bool SimpleMove(const Vector3& speed);

    bool isGrounded() const { return grounded; }
    CollisionFlags collisionFlags() const { return lastFlags; }
    /// Displacement of the last move divided by the delta time it ran in.
    Vector3 velocity() const { return lastVelocity; }

    /// Degrees.
    float slopeLimit() const { return slopeLimitValue; }
    void SetSlopeLimit(float value);
    float stepOffset() const { return stepOffsetValue; }
    void SetStepOffset(float value);
    /// Gap kept between the capsule and what it touches.
    float skinWidth() const { return skinWidthValue; }
    void SetSkinWidth(float value);
    /// Moves shorter than this are skipped.
    float minMoveDistance() const { return minMoveDistanceValue; }
    void SetMinMoveDistance(float value);
    float radius() const { return radiusValue; }
    void SetRadius(float value);
    /// Total height, caps included.
    float height() const { return heightValue; }
    void SetHeight(float value);
    Vector3 center() const { return centerValue; }
    void SetCenter(const Vector3& value);

    Bounds bounds() const override;

    static void Describe(TypeBuilder<CharacterController>& type);

private:
    friend struct PhysicsAccess;
    float slopeLimitValue = 45.0f;
    float stepOffsetValue = 0.3f;
    float skinWidthValue = 0.08f;
    float minMoveDistanceValue = 0.001f;
    float radiusValue = 0.5f;
    float heightValue = 2.0f;
    Vector3 centerValue = Vector3::zero();
    bool grounded = false;
    CollisionFlags lastFlags = CollisionFlags::None;
    Vector3 lastVelocity;
    float fallSpeed = 0.0f;
};

}  // namespace engine

VANTREL_ENUM_NAMES(engine::CollisionFlags, {0, "None"}, {1, "Sides"}, {2, "Above"}, {4, "Below"})
