/*
 * Implements the static physics interface: global settings, raycasts, shape sweeps and overlap
 * tests. Queries check their input, build a filter from the layer mask and trigger choice, and
 * then visit the active scene's world and the persistent scene's world. Closest hits carry the
 * best distance from one world into the next, while the variants returning all hits gather from
 * both and sort by distance. Native results are turned into public hit records only at the end.
 * Settings live in the current PhysicsSystem, and the getters fall back to defaults when there is
 * none.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "physics/BulletMath.h"
#include "physics/PhysicsWorld.h"

namespace engine {

namespace {

// Unlimited casts are cut here; the shape tests stay precise because they clip to each collider.
constexpr float kLongest = 1e6f;

// Used where a missing system deserves an error, as in setters and queries; the getters ask
// PhysicsSystem::Current directly and stay silent. The static limits the message to once until a
// different engine becomes current.
PhysicsSystem* System() {
    PhysicsSystem* s = PhysicsSystem::Current();
    if (!s && Engine::HasCurrent()) {
        static const Engine* warned = nullptr;
        if (warned != &Engine::Current()) {
            warned = &Engine::Current();
            Log::Error("Physics: no physics system is installed in this engine (call InstallPhysics)");
        }
    }
    return s;
}

// Calls visit for at most two worlds, the active one first. Other loaded scenes are not searched.
// Each world is prepared just before its visit, so the callback can query it at once.
template <typename F>
void ForQueryWorlds(F&& visit) {
    PhysicsSystem* s = System();
    if (!s) return;
    Engine& e = Engine::Current();
    PhysicsWorld* active = s->FindWorld(e.ActiveScene());
    PhysicsWorld* kept = s->FindWorld(e.PersistentScene());
    if (active) {
        active->PrepareForQuery();
        visit(*active);
    }
    // The persistent scene may itself be the active one; the comparison stops its colliders from
    // being reported twice. An empty world is skipped along with its preparation.
    if (kept && kept != active && !kept->Empty()) {
        kept->PrepareForQuery();
        visit(*kept);
    }
}

// UseGlobal is resolved here, once per query, so both worlds see the same trigger rule. Without a
// system, triggers count as hit, matching the default of the queriesHitTriggers getter.
QueryFilter MakeFilter(int layerMask, QueryTriggerInteraction triggers) {
    QueryFilter f;
    f.layerMask = layerMask;
    if (triggers == QueryTriggerInteraction::UseGlobal) {
        PhysicsSystem* s = PhysicsSystem::Current();
        f.hitTriggers = s ? s->settings().queriesHitTriggers : true;
    } else {
        f.hitTriggers = triggers == QueryTriggerInteraction::Collide;
    }
    return f;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A unit direction and a usable length, or false for a query that cannot hit anything.
bool Prepare(const char* what, const Vector3& origin, const Vector3& direction, float maxDistance, btVector3& from,
             btVector3& dir, btScalar& length) {
    // An infinite maxDistance is allowed and cut down below; only NaN is refused.
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        Log::Error(std::string("Physics.") + what + ": origin and direction must be finite numbers");
        return false;
    }
    float mag = direction.magnitude();
    // A zero direction or a distance of zero or less is a plain miss and is not logged, unlike
    // non-finite input.
    if (mag < 1e-12f || maxDistance <= 0) return false;
    from = ToBt(origin);
    // Scaling to unit length makes distances world units: (0, 3, 4) has length 5 and becomes (0,
    // 0.6, 0.8).
    dir = ToBt(direction) / mag;
    length = std::min(maxDistance, kLongest);
    return true;
}

// Needs a hit whose collider is set, so callers convert only real hits. The body may be null, in
// which case the transform is the collider's own.
RaycastHit ToHit(const QueryHit& h) {
    RaycastHit r;
    r.point = FromBt(h.point);
    r.normal = FromBt(h.normal);
    r.distance = h.distance;
    r.collider = h.collider->collider;
    r.rigidbody = h.collider->body ? h.collider->body->rb : nullptr;
    r.transform = r.rigidbody ? r.rigidbody->transform() : r.collider->transform();
    r.triangleIndex = h.triangle;
    return r;
}

// Finds the nearest ray hit over the visited worlds. The result is written only on success, so a
// miss leaves the caller's record as it was, and a null out asks for a yes or no answer.
bool Closest(const char* what, const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
             QueryTriggerInteraction triggers, RaycastHit* out) {
    btVector3 from, dir;
    btScalar length;
    if (!Prepare(what, origin, direction, maxDistance, from, dir, length)) return false;
    QueryFilter filter = MakeFilter(mask, triggers);
    bool found = false;
    QueryHit best;
    ForQueryWorlds([&](PhysicsWorld& w) {
        QueryHit h;
        // The second world is searched only as far as the best hit so far. If the first hit was at
        // 3 units of a 10 unit ray, the next search stops at 3 and has to be strictly nearer to
        // win, so a tie stays with the active scene.
        if (w.RayClosest(from, dir, found ? best.distance : length, filter, h) && (!found || h.distance < best.distance)) {
            best = h;
            found = true;
        }
    });
    if (found && out) *out = ToHit(best);
    return found;
}

// The stable sort keeps hits at equal distance in the order they were found, with the active
// scene's hits ahead of the persistent scene's.
std::vector<RaycastHit> Sorted(std::vector<QueryHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const QueryHit& a, const QueryHit& b) { return a.distance < b.distance; });
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (const QueryHit& h : hits) out.push_back(ToHit(h));
    return out;
}

// Serves both kinds of shape cast. With a non-null all it collects and sorts every hit and ignores
// out; otherwise it keeps the nearest one, in the same way as the ray version. When Prepare
// refuses the input, neither output is touched.
bool Sweep(const char* what, btConvexShape& shape, const btTransform& start, const Vector3& direction, float maxDistance,
           int mask, QueryTriggerInteraction triggers, RaycastHit* out, std::vector<RaycastHit>* all) {
    btVector3 from, dir;
    btScalar length;
    if (!Prepare(what, FromBt(start.getOrigin()), direction, maxDistance, from, dir, length)) return false;
    QueryFilter filter = MakeFilter(mask, triggers);
    if (all) {
        std::vector<QueryHit> hits;
        ForQueryWorlds([&](PhysicsWorld& w) { w.SweepAll(shape, start, dir, length, filter, hits); });
        *all = Sorted(hits);
        return !all->empty();
    }
    bool found = false;
    QueryHit best;
    ForQueryWorlds([&](PhysicsWorld& w) {
        QueryHit h;
        // Shortens the sweep in the second world to the best distance found so far.
        if (w.SweepClosest(shape, start, dir, found ? best.distance : length, filter, h) &&
            (!found || h.distance < best.distance)) {
            best = h;
            found = true;
        }
    });
    if (found && out) *out = ToHit(best);
    return found;
}

bool ValidRadius(const char* what, float radius) {
    // The negated comparison also catches NaN, which fails every ordered comparison; infinity
    // needs the separate test.
    if (!(radius >= 0) || !std::isfinite(radius)) {
        Log::Error(std::string("Physics.") + what + ": the radius must be zero or more");
        return false;
    }
    return true;
}

// Zero is a legal half extent, so flat boxes pass; BoxHalf gives them a little thickness.
bool ValidExtents(const char* what, const Vector3& halfExtents) {
    if (!Finite(halfExtents) || halfExtents.x < 0 || halfExtents.y < 0 || halfExtents.z < 0) {
        Log::Error(std::string("Physics.") + what + ": half extents must be zero or more");
        return false;
    }
    return true;
}

// A capsule from p1 to p2, as Bullet's Y capsule turned onto that segment.
struct CapsuleQuery {
    std::unique_ptr<btConvexShape> shape;
    btTransform pose;
    CapsuleQuery(const Vector3& p1, const Vector3& p2, float radius) {
        btVector3 a = ToBt(p1), b = ToBt(p2);
        btVector3 axis = b - a;
        btScalar len = axis.length();
        btQuaternion q = btQuaternion::getIdentity();
        // When the two points coincide there is no axis to normalise, so the identity rotation
        // stays and the capsule is in effect a sphere.
        if (len > 1e-6f) q = shortestArcQuat(btVector3(0, 1, 0), axis / len);
        // Bullet's capsule height is the distance between the cap centres, so len goes in
        // unchanged. Points (0, 0, 0) and (0, 2, 0) with radius 0.5 give height 2, centre (0, 1,
        // 0) and a total length of 3.
        shape = std::make_unique<btCapsuleShape>(std::max(radius, 1e-4f), len);
        // Bullet centres the capsule on its own origin, so the pose sits at the midpoint of the
        // segment.
        pose = btTransform(q, (a + b) * 0.5f);
    }
};

// Adds a small margin to each half extent so a box with a zero side still has volume.
btVector3 BoxHalf(const Vector3& h) { return ToBt(h) + btVector3(1e-4f, 1e-4f, 1e-4f); }

// Collects the colliders touching the shape, in no sorted order. The Check functions pass
// firstOnly because they need just one to answer.
std::vector<Collider*> OverlapShape(btCollisionShape& shape, const btTransform& pose, int mask,
                                    QueryTriggerInteraction triggers, bool firstOnly) {
    QueryFilter filter = MakeFilter(mask, triggers);
    std::vector<ColliderNative*> found;
    ForQueryWorlds([&](PhysicsWorld& w) {
        // Once the active world has produced a collider, a firstOnly query skips the persistent
        // world's test.
        if (!firstOnly || found.empty()) w.Overlap(shape, pose, filter, found, firstOnly);
    });
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (ColliderNative* c : found) out.push_back(c->collider);
    return out;
}

}  // namespace

// ---- settings ----

Vector3 Physics::gravity() {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->settings().gravity : Vector3(0.0f, -9.81f, 0.0f);
}
// Without a physics system the value is dropped after the error; it is not kept for a system
// installed later. This holds for all the setters here.
void Physics::SetGravity(const Vector3& value) {
    if (!Finite(value)) {
        Log::Error("Physics.gravity must be finite");
        return;
    }
    if (PhysicsSystem* s = System()) s->settings().gravity = value;
}
bool Physics::queriesHitTriggers() {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->settings().queriesHitTriggers : true;
}
void Physics::SetQueriesHitTriggers(bool value) {
    if (PhysicsSystem* s = System()) s->settings().queriesHitTriggers = value;
}
bool Physics::queriesHitBackfaces() {
    PhysicsSystem* s = PhysicsSystem::Current();
    // Unlike the trigger setting, this one reads as false when no system exists.
    return s && s->settings().queriesHitBackfaces;
}
void Physics::SetQueriesHitBackfaces(bool value) {
    if (PhysicsSystem* s = System()) s->settings().queriesHitBackfaces = value;
}
bool Physics::autoSyncTransforms() {
    PhysicsSystem* s = PhysicsSystem::Current();
    // Reads as true when no system exists.
    return !s || s->settings().autoSyncTransforms;
}
void Physics::SetAutoSyncTransforms(bool value) {
    if (PhysicsSystem* s = System()) s->settings().autoSyncTransforms = value;
}
float Physics::bounceThreshold() {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->settings().bounceThreshold : 2.0f;
}
void Physics::SetBounceThreshold(float value) {
    // Written as a negation so that NaN is refused along with negative values.
    if (!(value >= 0)) {
        Log::Error("Physics.bounceThreshold must be zero or more");
        return;
    }
    if (PhysicsSystem* s = System()) s->settings().bounceThreshold = value;
}

// Covers the world of every loaded scene, not just the two that queries look at. Scenes that have
// no world yet are passed over.
void Physics::SyncTransforms() {
    PhysicsSystem* s = System();
    if (!s) return;
    Engine& e = Engine::Current();
    for (auto& scene : e.Scenes())
        if (PhysicsWorld* w = s->FindWorld(*scene)) {
            // Structure goes first, so the transform pass works on the current set of colliders
            // and bodies.
            w->SyncStructure();
            w->SyncTransforms(true);
        }
}

// Changes the live settings matrix in both directions, keeping it symmetric; ignore = false turns
// the pair back on. Both layers are checked first because they are used as array index and shift
// count.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("Physics.IgnoreLayerCollision: layers must be 0-31 (got " + std::to_string(layer1) + " and " +
                   std::to_string(layer2) + ")");
        return;
    }
    PhysicsSystem* s = System();
    if (!s) return;
    PhysicsSettings& st = s->settings();
    auto set = [&](int a, int b) {
        uint32_t& row = st.collides[static_cast<size_t>(a)];
        // For layers 1 and 3, row 1 changes bit 3 (value 8) and row 3 changes bit 1 (value 2). The
        // other bits stay as they are.
        row = ignore ? (row & ~(1u << b)) : (row | (1u << b));
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Counts the edit so that a holder of an older version number can tell the matrix has changed.
    ++st.matrixVersion;
}

// Returns false for layers out of range, the same answer as for a pair that collides.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("Physics.GetIgnoreLayerCollision: layers must be 0-31");
        return false;
    }
    PhysicsSystem* s = PhysicsSystem::Current();
    // With no system, the table from the layer settings answers. A set bit means the pair
    // collides, so the result is inverted.
    if (!s) return !((DefaultCollisionMatrix()[static_cast<size_t>(layer1)] >> layer2) & 1u);
    return !s->settings().Collides(layer1, layer2);
}

// ---- rays ----

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Closest("Raycast", origin, direction, maxDistance, layerMask, triggers, nullptr);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Closest("Raycast", origin, direction, maxDistance, layerMask, triggers, &hitInfo);
}
bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Closest("Raycast", ray.origin, ray.direction, maxDistance, layerMask, triggers, nullptr);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Closest("Raycast", ray.origin, ray.direction, maxDistance, layerMask, triggers, &hitInfo);
}

// Returns every hit along the ray, nearest first, or an empty list when the input is refused.
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    btVector3 from, dir;
    btScalar length;
    if (!Prepare("RaycastAll", origin, direction, maxDistance, from, dir, length)) return {};
    QueryFilter filter = MakeFilter(layerMask, triggers);
    std::vector<QueryHit> hits;
    ForQueryWorlds([&](PhysicsWorld& w) { w.RayAll(from, dir, length, filter, hits); });
    return Sorted(hits);
}
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QueryTriggerInteraction triggers) {
    // The segment itself serves as direction and its length as the limit: from (1, 0, 0) to (4, 0,
    // 0) casts 3 units along x. Equal end points have length zero and report no hit, even inside a
    // collider.
    return Closest("Linecast", start, end - start, (end - start).magnitude(), layerMask, triggers, nullptr);
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo, int layerMask,
                       QueryTriggerInteraction triggers) {
    return Closest("Linecast", start, end - start, (end - start).magnitude(), layerMask, triggers, &hitInfo);
}

// ---- casts ----

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    if (!ValidRadius("SphereCast", radius)) return false;
    // A zero radius is allowed but raised to 1e-4, so the sweep has a shape of some size to work
    // with.
    btSphereShape shape(std::max(radius, 1e-4f));
    return Sweep("SphereCast", shape, btTransform(btQuaternion::getIdentity(), ToBt(origin)), direction, maxDistance,
                 layerMask, triggers, &hitInfo, nullptr);
}
bool Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    // The full overload needs somewhere to write its hit; this one throws the record away and
    // keeps the answer.
    RaycastHit hit;
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}
bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hitInfo, maxDistance, layerMask, triggers);
}
std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> all;
    if (!ValidRadius("SphereCastAll", radius)) return all;
    btSphereShape shape(std::max(radius, 1e-4f));
    // The return value can be ignored, because the list stays empty both on a miss and on refused
    // input.
    Sweep("SphereCastAll", shape, btTransform(btQuaternion::getIdentity(), ToBt(origin)), direction, maxDistance,
          layerMask, triggers, nullptr, &all);
    return all;
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return CapsuleCast(point1, point2, radius, direction, hit, maxDistance, layerMask, triggers);
}
bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          RaycastHit& hitInfo, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // The points are checked here because CapsuleQuery computes its pose from them before Sweep
    // gets to check anything. Unlike a bad radius, non-finite points return false without a
    // message.
    if (!ValidRadius("CapsuleCast", radius) || !Finite(point1) || !Finite(point2)) return false;
    CapsuleQuery q(point1, point2, radius);
    return Sweep("CapsuleCast", *q.shape, q.pose, direction, maxDistance, layerMask, triggers, &hitInfo, nullptr);
}
std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance, int layerMask,
                                                QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> all;
    if (!ValidRadius("CapsuleCastAll", radius) || !Finite(point1) || !Finite(point2)) return all;
    CapsuleQuery q(point1, point2, radius);
    Sweep("CapsuleCastAll", *q.shape, q.pose, direction, maxDistance, layerMask, triggers, nullptr, &all);
    return all;
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return BoxCast(center, halfExtents, direction, hit, orientation, maxDistance, layerMask, triggers);
}
bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hitInfo,
                      const Quaternion& orientation, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    if (!ValidExtents("BoxCast", halfExtents)) return false;
    btBoxShape shape(BoxHalf(halfExtents));
    // The orientation is normalised so that a quaternion that has drifted from unit length still
    // gives a pure rotation. The centre is checked in Prepare, as the origin of the sweep.
    return Sweep("BoxCast", shape, MakeTransform(center, orientation.normalized()), direction, maxDistance, layerMask,
                 triggers, &hitInfo, nullptr);
}
std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> all;
    if (!ValidExtents("BoxCastAll", halfExtents)) return all;
    // The box lives on the stack, which is enough because Sweep finishes with it before returning.
    btBoxShape shape(BoxHalf(halfExtents));
    Sweep("BoxCastAll", shape, MakeTransform(center, orientation.normalized()), direction, maxDistance, layerMask,
          triggers, nullptr, &all);
    return all;
}

// ---- overlaps ----

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // Overlaps never pass through Prepare, so the position has to be checked here. A bad one gives
    // an empty list without a message.
    if (!ValidRadius("OverlapSphere", radius) || !Finite(position)) return {};
    btSphereShape shape(std::max(radius, 1e-4f));
    return OverlapShape(shape, btTransform(btQuaternion::getIdentity(), ToBt(position)), layerMask, triggers, false);
}
std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    if (!ValidExtents("OverlapBox", halfExtents) || !Finite(center)) return {};
    btBoxShape shape(BoxHalf(halfExtents));
    // Passing false for firstOnly gathers from both worlds.
    return OverlapShape(shape, MakeTransform(center, orientation.normalized()), layerMask, triggers, false);
}
std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int layerMask, QueryTriggerInteraction triggers) {
    if (!ValidRadius("OverlapCapsule", radius) || !Finite(point0) || !Finite(point1)) return {};
    // The end points are the centres of the round caps, so the capsule extends one radius beyond
    // each of them.
    CapsuleQuery q(point0, point1, radius);
    return OverlapShape(*q.shape, q.pose, layerMask, triggers, false);
}
// Stops at the first collider found, which makes it cheaper than testing whether OverlapSphere
// returns an empty list.
bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    if (!ValidRadius("CheckSphere", radius) || !Finite(position)) return false;
    btSphereShape shape(std::max(radius, 1e-4f));
    return !OverlapShape(shape, btTransform(btQuaternion::getIdentity(), ToBt(position)), layerMask, triggers, true)
                .empty();
}
bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                           QueryTriggerInteraction triggers) {
    // Refused input answers false, the same as finding nothing.
    if (!ValidRadius("CheckCapsule", radius) || !Finite(start) || !Finite(end)) return false;
    CapsuleQuery q(start, end, radius);
    return !OverlapShape(*q.shape, q.pose, layerMask, triggers, true).empty();
}
bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                       int layerMask, QueryTriggerInteraction triggers) {
    if (!ValidExtents("CheckBox", halfExtents) || !Finite(center)) return false;
    // Uses the same margin as OverlapBox, so both agree on what a given box touches.
    btBoxShape shape(BoxHalf(halfExtents));
    return !OverlapShape(shape, MakeTransform(center, orientation.normalized()), layerMask, triggers, true).empty();
}

}  // namespace engine
