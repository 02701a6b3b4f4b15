#pragma once
#include "engine/physics/Joint.h"

namespace engine {

/// Pulls the anchors together once they are farther apart than maxDistance (and apart when closer
/// than minDistance), as a damped spring solved implicitly each step (stable at any stiffness).
class SpringJoint : public Joint {
    VANTREL_TYPE(SpringJoint, Joint)

    SpringJoint() = default;

    /// N/m.
    float spring() const { return springValue; }
    void SetSpring(float value);
    /// N s/m.
    float damper() const { return damperValue; }
    void SetDamper(float value);
    float minDistance() const { return minDistanceValue; }
    void SetMinDistance(float value);
    float maxDistance() const { return maxDistanceValue; }
    void SetMaxDistance(float value);

    static void Describe(TypeBuilder<SpringJoint>& type);

private:
    friend class PhysicsWorld;
    float springValue = 10.0f;
    float damperValue = 0.2f;
    float minDistanceValue = 0.0f;
    float maxDistanceValue = 0.0f;
};

}  // namespace engine
