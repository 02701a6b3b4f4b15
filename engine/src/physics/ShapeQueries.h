#pragma once
#include "physics/PhysicsWorld.h"

namespace engine::shapes {

/// Slab test of the segment from + dir * [0, maxT] against a world box: the stretch [t0, t1] inside it.
bool ClipToBox(const btVector3& from, const btVector3& dir, const btVector3& mn, const btVector3& mx, btScalar maxT,
               btScalar& t0, btScalar& t1);

/// Ray against one collider posed at `pose`; `dir` is a unit vector. A ray starting inside (or on
/// the surface of) a solid shape misses it, and meshes show only their front faces unless
/// `backfaces`.
bool RayCollider(const ColliderNative& c, const btTransform& pose, const btVector3& from, const btVector3& dir,
                 btScalar maxDistance, bool backfaces, QueryHit& hit);

/// Nearest point of the collider to `p` (p itself inside). False for shapes without one (concave).
bool ClosestPoint(const ColliderNative& c, const btTransform& pose, const btVector3& p, btVector3& out);

}  // namespace engine::shapes
