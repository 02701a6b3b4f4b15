/*
 * Enters the physics component classes in the type registry the caller passes in, one Register
 * call per class, and keeps nothing itself. Collider goes in ahead of the concrete shapes and
 * Joint ahead of the fixed and spring joints, so the general type precedes its special cases.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Register<Collider>();
    registry.Register<BoxCollider>();
    registry.Register<SphereCollider>();
    registry.Register<CapsuleCollider>();
    registry.Register<MeshCollider>();
    registry.Register<TerrainCollider>();
    registry.Register<CharacterController>();
    registry.Register<Rigidbody>();
    registry.Register<Joint>();
    registry.Register<FixedJoint>();
    registry.Register<SpringJoint>();
}

}  // namespace engine
