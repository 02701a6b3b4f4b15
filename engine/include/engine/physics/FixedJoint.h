#pragma once
#include "engine/physics/Joint.h"

namespace engine {

/// Holds the two bodies in the relative pose they had when the joint was built.
class FixedJoint : public Joint {
    VANTREL_TYPE(FixedJoint, Joint)

    FixedJoint() = default;
    static void Describe(TypeBuilder<FixedJoint>& type);
};

}  // namespace engine
