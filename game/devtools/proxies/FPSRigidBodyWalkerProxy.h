#pragma once
#include "game/devtools/ProxyOf.h"
#include "game/player/FPSRigidBodyWalker.h"

namespace game {

/// The player walker's speeds and stair height, recorded as they stand so that a capture and paste
/// leaves the player as fast as he was.
class FPSRigidBodyWalkerProxy : public ProxyOf<FPSRigidBodyWalkerProxy, FPSRigidBodyWalker> {
public:
    static constexpr const char* kClassName = "FPSRigidBodyWalkerProxy";

    float walkSpeed = 4.0f;
    float m_SlowWalkSpeed = 2.0f;
    float sprintSpeed = 9.0f;
    float stairHeight = 1.0f;

    static auto Fields() {
        return std::make_tuple(std::pair{"walkSpeed", &FPSRigidBodyWalkerProxy::walkSpeed},
                               std::pair{"m_SlowWalkSpeed", &FPSRigidBodyWalkerProxy::m_SlowWalkSpeed},
                               std::pair{"sprintSpeed", &FPSRigidBodyWalkerProxy::sprintSpeed},
                               std::pair{"stairHeight", &FPSRigidBodyWalkerProxy::stairHeight});
    }
    void Capture(FPSRigidBodyWalker& c) {
        walkSpeed = c.walkSpeed;
        m_SlowWalkSpeed = c.m_SlowWalkSpeed;
        sprintSpeed = c.sprintSpeed;
        stairHeight = c.stairHeight;
    }
    void Paste(FPSRigidBodyWalker& c) const {
        c.walkSpeed = walkSpeed;
        c.m_SlowWalkSpeed = m_SlowWalkSpeed;
        c.sprintSpeed = sprintSpeed;
        c.stairHeight = stairHeight;
    }
};

}  // namespace game
