#pragma once
#include <vector>

#include "engine/physics/CharacterController.h"
#include "physics/PhysicsWorld.h"

namespace engine {

/// Collide-and-slide for a character controller with swept capsules: up by the step offset, across
/// (sliding along walls, climbing walkable slopes), then down again.
class CharacterMotor {
public:
    struct Hit {
        ColliderNative* collider;
        btVector3 point, normal, moveDirection;
        btScalar moveLength;
    };

    CharacterMotor(PhysicsWorld& world, const ColliderNative& self, const CharacterController& controller);

    /// Returns the new capsule centre.
    btVector3 Move(const btVector3& center, const btVector3& motion, bool grounded, CollisionFlags& flags,
                   std::vector<Hit>& hits);

private:
    enum class Pass { Up, Side, Down };
    btVector3 Depenetrate(btVector3 center);
    btVector3 Run(btVector3 center, const btVector3& motion, btScalar stepUp, CollisionFlags& flags,
                  std::vector<Hit>& hits, btVector3& landing);
    /// Returns the distance actually travelled.
    btScalar Slide(btVector3& center, const btVector3& motion, Pass pass, CollisionFlags& flags,
                   std::vector<Hit>& hits, btVector3* lastNormal);

    PhysicsWorld& world;
    QueryFilter filter;
    btCapsuleShape sweepShape;  // inflated by the skin width
    btCapsuleShape bodyShape;
    btScalar cosSlope;
    btScalar stepOffset;
};

}  // namespace engine
