/*
 * Registers joint components with the physics world of their scene and stores their settings.
 * Enabling adds the joint, while disabling, destroying or deleting it goes through Detach. The
 * setters of the base class store the value and then call Changed, which marks a registered joint
 * as out of date; without a native the value simply waits for registration. The spring joint's
 * setters pass their values through a shared length check.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Log.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/scene/GameObject.h"
#include "physics/ColliderChecks.h"
#include "physics/PhysicsLookup.h"

namespace engine {

Joint::~Joint() { Detach(); }

void Joint::OnEnable() {
    // A joint that already has a native is not added a second time.
    if (native) return;
    if (PhysicsWorld* w = WorldOf(*this)) w->AddJoint(*this);
}
void Joint::OnDisable() { Detach(); }
void Joint::OnDestroy() { Detach(); }

// Clearing native lets the disable, destroy and destructor paths follow one another without
// removing the joint twice.
void Joint::Detach() {
    if (native) native->world->RemoveJoint(*native);
    native = nullptr;
}

void Joint::Changed() {
    if (native) native->world->InvalidateJoint(*native);
}

// Looks only on the joint's own object, not on its parents, and gives null if there is no
// Rigidbody.
Rigidbody* Joint::body() const { return gameObject() ? gameObject()->GetComponent<Rigidbody>() : nullptr; }

void Joint::SetConnectedBody(Rigidbody* value) {
    connected = Ref<Rigidbody>(value);
    Changed();
}

void Joint::SetAnchor(const Vector3& value) {
    // A rejected anchor keeps the previous value and does not disturb the native joint.
    if (!checks::Finite(*this, "Joint.anchor", value)) return;
    anchorValue = value;
    Changed();
}

void Joint::SetConnectedAnchor(const Vector3& value) {
    if (!checks::Finite(*this, "Joint.connectedAnchor", value)) return;
    connectedAnchorValue = value;
    Changed();
}

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
    autoConfigure = value;
    Changed();
}

void Joint::SetEnableCollision(bool value) {
    enableCollisionValue = value;
    Changed();
}

void Joint::Describe(TypeBuilder<Joint>& type) {
    type.Field("connectedBody", &Joint::connected)
        .Field("anchor", &Joint::anchorValue)
        .Field("connectedAnchor", &Joint::connectedAnchorValue)
        .Field("autoConfigureConnectedAnchor", &Joint::autoConfigure)
        .Field("enableCollision", &Joint::enableCollisionValue);
}

// A fixed joint adds no serialized fields of its own.
void FixedJoint::Describe(TypeBuilder<FixedJoint>&) {}

// The current value is the fallback, so NaN or infinity leaves the spring unchanged, and a
// negative number is stored as its size: -3 becomes 3. The other three setters work the same way.
void SpringJoint::SetSpring(float value) { springValue = checks::Length(*this, "SpringJoint.spring", value, springValue); }
void SpringJoint::SetDamper(float value) { damperValue = checks::Length(*this, "SpringJoint.damper", value, damperValue); }
void SpringJoint::SetMinDistance(float value) {
    minDistanceValue = checks::Length(*this, "SpringJoint.minDistance", value, minDistanceValue);
}
void SpringJoint::SetMaxDistance(float value) {
    maxDistanceValue = checks::Length(*this, "SpringJoint.maxDistance", value, maxDistanceValue);
}

void SpringJoint::Describe(TypeBuilder<SpringJoint>& type) {
    type.Field("spring", &SpringJoint::springValue)
        .Field("damper", &SpringJoint::damperValue)
        .Field("minDistance", &SpringJoint::minDistanceValue)
        .Field("maxDistance", &SpringJoint::maxDistanceValue);
}

}  // namespace engine
