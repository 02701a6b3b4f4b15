#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
struct JointNative;

/// Base of the joints: ties the body on this object to `connectedBody` (or to a fixed point in the
/// world when there is none). Needs a Rigidbody on the same object.
class Joint : public Component {
    VANTREL_TYPE(Joint, Component)

    ~Joint() override;

    Rigidbody* connectedBody() const { return connected.get(); }
    void SetConnectedBody(Rigidbody* body);
    /// Local to this object (unscaled).
    Vector3 anchor() const { return anchorValue; }
    void SetAnchor(const Vector3& value);
    /// Local to the connected body, or in the world without one.
    Vector3 connectedAnchor() const { return connectedAnchorValue; }
    void SetConnectedAnchor(const Vector3& value);
    /// When set, the connected anchor is placed where the anchor is each time the joint is built
    /// (after a change of the connected body or the anchor).
    bool autoConfigureConnectedAnchor() const { return autoConfigure; }
    void SetAutoConfigureConnectedAnchor(bool value);
    /// Whether the two bodies still collide with each other.
    bool enableCollision() const { return enableCollisionValue; }
    void SetEnableCollision(bool value);

    Rigidbody* body() const;

    static void Describe(TypeBuilder<Joint>& type);

protected:
    Joint() = default;
    void Changed();

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Detach();

    Ref<Rigidbody> connected;
    Vector3 anchorValue;
    Vector3 connectedAnchorValue;
    bool autoConfigure = true;
    bool enableCollisionValue = false;
    JointNative* native = nullptr;
};

}  // namespace engine
