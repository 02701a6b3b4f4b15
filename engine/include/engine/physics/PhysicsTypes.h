#pragma once

namespace engine {

class TypeRegistry;

/// Registers the colliders, the body, the controller and the joints.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
