/*
 * Declares one static front for ray, sweep and overlap tests against 3D colliders and for the
 * settings those tests and the simulation read. The class declares no data members, so a setter's
 * effect is shared by all callers rather than held per instance. A query narrows its candidates by
 * layer mask and then by trigger rule, where UseGlobal defers to the shared flag. Casts answer
 * with a bool, a filled RaycastHit or a vector of hits, while overlap tests answer with colliders
 * and check tests with a bool alone. Code that turns automatic syncing off has to call
 * SyncTransforms between moving a transform and querying it.
 */
#pragma once
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

class Collider;

/// Whether a query sees trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

/// Queries and settings of the 3D world of the active scene (objects kept across loads are seen
/// too). Casts and rays do not report colliders they start inside. Distances default to unlimited.
class Physics {
public:
    // A mask with the bit of layer 2 set, so its value is 4; it is not a layer index.
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // ~4 is -5: each bit set except bit 2, so colliders on layer 2 are skipped unless the caller
    // passes another mask.
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    // -1 has all 32 bits set, so layer 2 is included here, unlike in DefaultRaycastLayers.
    static constexpr int AllLayers = -1;

    // Returned by value, so changing a component of the result leaves the setting as it was.
    static Vector3 gravity();
    // Replaces the whole vector; to change one axis, read gravity(), edit the copy and pass it
    // back.
    static void SetGravity(const Vector3& value);
    /// Default for queries given QueryTriggerInteraction::UseGlobal (initially true).
    static bool queriesHitTriggers();
    // Reaches only queries that use UseGlobal; those given Ignore or Collide keep their own rule.
    static void SetQueriesHitTriggers(bool value);
    /// Whether rays see the back faces of mesh colliders (initially false).
    static bool queriesHitBackfaces();
    // No query takes an argument that overrides this, so a caller needing it for one ray has to
    // restore the old value afterwards.
    static void SetQueriesHitBackfaces(bool value);
    /// When on (the default), queries first take in moved bodies and colliders known to move.
    static bool autoSyncTransforms();
    // While off, a query made after moving a transform can still see the old pose until
    // SyncTransforms runs.
    static void SetAutoSyncTransforms(bool value);
    /// Takes every moved transform into the worlds now.
    static void SyncTransforms();
    /// Relative speed (m/s) below which contacts do not bounce.
    static float bounceThreshold();
    // With a threshold of 2, surfaces closing at 1.5 m/s do not bounce, even with a bounciness of
    // 1.
    static void SetBounceThreshold(float value);

    /// Layers 0..31; out-of-range layers are logged and ignored.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    // Takes layer indices, not masks: passing IgnoreRaycastLayer would ask about layer 4, not
    // layer 2.
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The distance comes before the mask, and an int converts silently to float: a third argument
    // of 1 << 8 means a distance of 256 with the default mask, so pass a distance whenever a mask
    // is given.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Read hitInfo only after a true result, as nothing is promised about its contents on a miss.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// A ray from start to end.
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // There is no distance argument because the end point bounds the ray: from (0,0,0) to (0,3,4)
    // it covers 5 units.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// A sphere swept along the direction. The hit distance is how far the sphere travelled.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The hit distance differs from the distance to the contact point: a sphere of radius 0.5
    // moving head-on at a wall 10 units away reports 9.5, while the point lies on the wall.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders the sphere already overlaps at the origin are left out; OverlapSphere at the same
    // place finds those.
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = Mathf::Infinity,
                                                 int layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// A capsule between point1 and point2 swept along the direction.
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                            float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The direction is independent of the capsule's axis, so an upright capsule can be swept
    // sideways.
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                            RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                            int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                  const Vector3& direction, float maxDistance = Mathf::Infinity,
                                                  int layerMask = DefaultRaycastLayers,
                                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// A box of the given half extents swept along the direction.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        const Quaternion& orientation = Quaternion::identity(), float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // hitInfo comes before the orientation here, and a distance can be given only after an
    // explicit orientation.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hitInfo, const Quaternion& orientation = Quaternion::identity(),
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                              const Vector3& direction,
                                              const Quaternion& orientation = Quaternion::identity(),
                                              float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Colliders touching or inside the shape, in world order.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Half extents are measured from the centre: (1, 2, 1) covers a box 2 wide, 4 high and 2 deep.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity(),
                                             int layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                 int layerMask = AllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The default mask leaves out layer 2, whereas OverlapSphere defaults to all layers, so with
    // default arguments this can return false where OverlapSphere returns a collider.
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckCapsule(const Vector3& start, const Vector3& end, float radius,
                             int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                         const Quaternion& orientation = Quaternion::identity(), int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine

// These pairs repeat the enumerators' values by hand, so adding or renumbering one means editing
// this list too.
VANTREL_ENUM_NAMES(engine::QueryTriggerInteraction, {0, "UseGlobal"}, {1, "Ignore"}, {2, "Collide"})
