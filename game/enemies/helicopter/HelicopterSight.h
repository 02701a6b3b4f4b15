#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Transform.h"

namespace game {

/// The sight ray of the chase, the search and the gun run: from the turret point, its forward
/// turned toward the target by at most 10 rad per second, then the turret point faces the target.
/// True when the ray met a collider within `length` on `mask`.
bool CastSightRay(engine::Transform* turretPoint, const engine::Vector3& target, float length, int mask,
                  engine::RaycastHit& hit);

/// Every active object in the tree below `root` (the root itself excluded), depth first.
std::vector<engine::Transform*> ActiveDescendants(engine::Transform* root);

/// The transform of the active object with that name, or nullptr.
engine::Transform* FindActiveTransform(const std::string& name);

/// Re-parents every point to `parent` (nullptr: the scene root), keeping world positions.
void ReparentAll(const std::vector<engine::Ref<engine::Transform>>& points, engine::Transform* parent);

}  // namespace game
