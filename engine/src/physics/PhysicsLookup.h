#pragma once
#include "engine/physics/PhysicsSystem.h"
#include "physics/PhysicsWorld.h"

namespace engine {

class Component;

/// The world a component's scene uses, made on first use; nullptr (logged once per engine) when
/// the engine has no physics system.
PhysicsWorld* WorldOf(const Component& component);

}  // namespace engine
