#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
struct RaycastHit;
struct ColliderNative;

enum class ColliderShape { Box, Sphere, Capsule, Mesh, Terrain, Controller };

/// Base of every collider. A collider on an object (or below one) with a Rigidbody moves with that
/// body; without one it is static. Disabling it or deactivating its object takes it out of the
/// world at once.
class Collider : public Behaviour {
    VANTREL_TYPE(Collider, Behaviour)

    ~Collider() override;

    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    const PhysicMaterial& sharedMaterial() const { return materialValue; }
    void SetSharedMaterial(const PhysicMaterial& value);
    const PhysicMaterial& material() const { return materialValue; }
    void SetMaterial(const PhysicMaterial& value) { SetSharedMaterial(value); }

    ColliderShape shapeType() const { return shape; }
    /// World-space box around the collider, from the current transform.
    virtual Bounds bounds() const = 0;
    /// The body this collider moves with, or nullptr when static (or not in the world).
    Rigidbody* attachedRigidbody() const;

    /// Ray against this collider alone (any layer, triggers too). A ray starting inside misses.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;
    /// The point of the collider nearest `position` (itself when inside). Box, sphere, capsule,
    /// controller and convex mesh colliders; others log an error and return `position`.
    Vector3 ClosestPoint(const Vector3& position) const;
    Vector3 ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }

    static void Describe(TypeBuilder<Collider>& type);

protected:
    explicit Collider(ColliderShape kind) : shape(kind) {}
    /// Subclasses call this after a change of their geometry.
    void ShapeChanged();
    /// Position of a local point in the world, with the transform's scale.
    Vector3 LocalToWorld(const Vector3& local) const;

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Detach();

    bool trigger = false;
    PhysicMaterial materialValue;
    ColliderShape shape;
    ColliderNative* native = nullptr;
};

}  // namespace engine
