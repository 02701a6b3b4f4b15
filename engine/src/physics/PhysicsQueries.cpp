/*
 * Answers ray casts, shape sweeps, overlap tests and penetration queries against the physics
 * world. The broadphase first proposes objects by bounding box, ForEachCollider splits each into
 * its colliders, Accepts applies the query's filter, and an exact test runs on what is left. The
 * closest variants keep one best hit and shorten later tests to it, while the collecting variants
 * append to the caller's vector in the order found, unsorted. Directions are expected to have unit
 * length, since distances are measured along them.
 */
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "physics/BulletMath.h"
#include "physics/PhysicsWorld.h"
#include "physics/ShapeQueries.h"

namespace engine {

namespace {

// Casts that begin overlapping a collider do not report it.
constexpr btScalar kStartOverlap = 1e-5f;

const ObjectInfo* InfoOf(const btCollisionObject* o) { return static_cast<const ObjectInfo*>(o->getUserPointer()); }

// A body's colliders are visited one by one, so filters and hits apply to the single collider
// instead of the whole body. Objects without an ObjectInfo are passed over. The visitor cannot end
// the walk; one that wants to stop must ignore the remaining calls.
template <typename F>
void ForEachCollider(const btCollisionObject* obj, F&& visit) {
    const ObjectInfo* info = InfoOf(obj);
    if (!info) return;
    if (info->kind == ObjectKind::Body) {
        for (ColliderNative* c : info->body->children) visit(*c);
    } else if (info->collider) {
        visit(*info->collider);
    }
}

// Fills the fields Bullet's box tests read from the callback, so it has to run before rayTest. For
// direction (0, -1, 0) the inverses are (BT_LARGE_FLOAT, -1, BT_LARGE_FLOAT) and just the y sign
// is set; the large value avoids a division by zero.
void InitRay(btBroadphaseRayCallback& cb, const btVector3& dir, btScalar length) {
    for (int i = 0; i < 3; ++i) {
        cb.m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1.0f / dir[i];
        cb.m_signs[i] = cb.m_rayDirectionInverse[i] < 0.0f;
    }
    cb.m_lambda_max = length;
}


struct RayGather final : btBroadphaseRayCallback {
    PhysicsWorld& world;
    const QueryFilter& filter;
    btVector3 from, dir;
    btScalar maxDistance;
    bool backfaces;
    // When set, each hit is appended here and best stays unused.
    std::vector<QueryHit>* all = nullptr;
    QueryHit best;
    bool found = false;

    RayGather(PhysicsWorld& w, const QueryFilter& f, const btVector3& o, const btVector3& d, btScalar m)
        : world(w), filter(f), from(o), dir(d), maxDistance(m), backfaces(w.settings().queriesHitBackfaces) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        ForEachCollider(obj, [&](ColliderNative& c) {
            if (!world.Accepts(c, filter)) return;
            // After a hit at distance 4, later colliders are tested no further than 4. In
            // collecting mode the full length remains.
            btScalar limit = (!all && found) ? best.distance : maxDistance;
            QueryHit h;
            if (!shapes::RayCollider(c, obj->getWorldTransform() * c.local, from, dir, limit, backfaces, h)) return;
            h.collider = &c;
            if (all) all->push_back(h);
            else if (!found || h.distance < best.distance) best = h;
            found = true;
        });
        return true;
    }
};

// Keeps the nearest acceptable hit on one collider. Returning m_closestHitFraction unchanged turns
// a hit down and lets the cast go on looking.
struct SweepResult final : btCollisionWorld::ConvexResultCallback {
    btScalar fraction = 1;
    btVector3 normal{0, 1, 0}, point{0, 0, 0};
    btTransform pose;
    btVector3 dir;
    bool keepTouching = false;
    bool startsOutside = false;
    bool any = false;
    // Accepts has already filtered the collider before the cast starts.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : pose.getBasis() * r.m_hitNormalLocal;
        if (keepTouching) {
            // A controller is blocked only by what it moves into, also when already touching it.
            if (n.dot(dir) > -1e-3f) return m_closestHitFraction;
        } else if (r.m_hitFraction <= kStartOverlap && !startsOutside) {
            return m_closestHitFraction;
        }
        if (any && r.m_hitFraction >= fraction) return m_closestHitFraction;
        any = true;
        fraction = r.m_hitFraction;
        normal = n;
        point = r.m_hitPointLocal;
        m_closestHitFraction = fraction;
        return fraction;
    }
};

// Sweeps a convex shape without turning it. The broadphase proposes objects, and each collider
// then gets its own cast over a shortened part of the path.
struct SweepGather final : btBroadphaseRayCallback {
    PhysicsWorld& world;
    const QueryFilter& filter;
    const btConvexShape& shape;
    btTransform start, end;
    btVector3 dir;
    btScalar length;
    std::vector<QueryHit>* all = nullptr;
    QueryHit best;
    bool found = false;

    btVector3 shapeMin, shapeMax;  // the cast shape's box around its centre

    SweepGather(PhysicsWorld& w, const QueryFilter& f, const btConvexShape& s, const btTransform& a,
                const btVector3& d, btScalar len)
        : world(w), filter(f), shape(s), start(a), end(a), dir(d), length(len) {
        end.setOrigin(a.getOrigin() + d * len);
        // Measured with the rotation but at the origin, so the bounds are offsets from the shape's
        // centre and hold along the whole path.
        s.getAabb(btTransform(a.getRotation()), shapeMin, shapeMax);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        ForEachCollider(obj, [&](ColliderNative& c) {
            if (!world.Accepts(c, filter)) return;
            SweepResult r;
            r.pose = obj->getWorldTransform() * c.local;
            r.dir = dir;
            r.keepTouching = filter.controllerSweep;
            // Only the stretch where the shape can touch this collider: long casts stay precise.
            btVector3 mn, mx;
            c.shape->getAabb(r.pose, mn, mx);
            btVector3 pad(0.01f, 0.01f, 0.01f);
            btScalar limit = (!all && found) ? best.distance : length;
            btScalar t0, t1;
            // Growing the collider's box by the cast shape's extents lets the shape be treated as
            // a point. A collider from 10 to 12 on x and a shape reaching 0.5 each way give 9.49
            // to 12.51, padding included, so a cast along x from 0 starts its exact test at t0 =
            // 9.49.
            if (!shapes::ClipToBox(start.getOrigin(), dir, mn - shapeMax - pad, mx - shapeMin + pad, limit, t0, t1)) return;
            // Too short a stretch to cast along, so it counts as a miss.
            if (t1 - t0 < 1e-6f) return;
            // A later start means the shape began clear of the collider, so a hit at fraction 0 of
            // the stretch is a real one and must not be dropped as a starting overlap.
            r.startsOutside = t0 > 0;
            btTransform from = start, to = start;
            from.setOrigin(start.getOrigin() + dir * t0);
            to.setOrigin(start.getOrigin() + dir * t1);
            // The collider's own shape and pose are passed, so the hit belongs to this collider
            // even when the object holds several.
            btCollisionWorld::objectQuerySingle(&shape, from, to, const_cast<btCollisionObject*>(obj), c.shape.get(),
                                                r.pose, r, 0);
            if (!r.any) return;
            QueryHit h;
            h.collider = &c;
            // Converts a fraction of the stretch to a distance along the full sweep: t0 = 4, t1 =
            // 6 and fraction 0.25 give 4.5.
            h.distance = t0 + r.fraction * (t1 - t0);
            h.normal = r.normal.safeNormalize();
            h.point = r.point;
            if (all) all->push_back(h);
            else if (!found || h.distance < best.distance) best = h;
            found = true;
        });
        return true;
    }
};

// Records the deepest point of one pair; the flags say which side the algorithm put first.
struct DepthResult final : btManifoldResult {
    // Stays at this huge value when the algorithm reports no point, which Deepest then reads as no
    // contact.
    btScalar depth = BT_LARGE_FLOAT;
    btVector3 normal{0, 1, 0};
    DepthResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) : btManifoldResult(a, b) {}
    // Replaces Bullet's storing of contact points: just the smallest distance is kept, negative
    // when the shapes overlap.
    void addContactPoint(const btVector3& normalOnBInWorld, const btVector3&, btScalar d) override {
        if (d >= depth) return;
        depth = d;
        bool swapped = m_manifoldPtr && m_manifoldPtr->getBody0() != m_body0Wrap->getCollisionObject();
        // The sign is turned when the manifold lists the two objects the other way round, so the
        // normal keeps pointing from the second wrapper towards the first.
        normal = swapped ? -normalOnBInWorld : normalOnBInWorld;
    }
};

}  // namespace

// The state checks come first because the rest reads the collider and its game object, which need
// a living component.
bool PhysicsWorld::Accepts(const ColliderNative& c, const QueryFilter& filter) const {
    if (!c.placed || !c.hasGeometry || !c.Alive()) return false;
    const Collider* col = c.collider;
    const GameObject* go = col->gameObject();
    // Masking keeps the shift within 0 to 31. Layer 5 passes when bit 5 of the mask, value 32, is
    // set; the unsigned cast keeps a mask such as -1 well defined.
    int layer = go->layer & 31;
    if (!((static_cast<unsigned>(filter.layerMask) >> layer) & 1u)) return false;
    if (filter.ignoreObject && go == filter.ignoreObject) return false;
    bool trigger = col->isTrigger();
    // A controller sweep passes over triggers whatever hitTriggers says, and must also satisfy the
    // layer collision settings.
    if (filter.controllerSweep) {
        if (trigger || !config.Collides(filter.controllerLayer, layer)) return false;
    } else if (trigger && !filter.hitTriggers) {
        return false;
    }
    return true;
}

// Writes hit on success alone; after a miss the caller's value is untouched.
bool PhysicsWorld::RayClosest(const btVector3& from, const btVector3& dir, btScalar maxDistance,
                              const QueryFilter& filter, QueryHit& hit) {
    RayGather gather(*this, filter, from, dir, maxDistance);
    InitRay(gather, dir, maxDistance);
    broadphase->rayTest(from, from + dir * maxDistance, gather);
    if (gather.found) hit = gather.best;
    return gather.found;
}

// Adds at most one hit per collider and does not clear the vector first.
void PhysicsWorld::RayAll(const btVector3& from, const btVector3& dir, btScalar maxDistance, const QueryFilter& filter,
                          std::vector<QueryHit>& hits) {
    RayGather gather(*this, filter, from, dir, maxDistance);
    gather.all = &hits;
    InitRay(gather, dir, maxDistance);
    broadphase->rayTest(from, from + dir * maxDistance, gather);
}

// Like RayClosest, with the shape's extents handed to rayTest so that objects beside the centre
// line are proposed as well.
bool PhysicsWorld::SweepClosest(const btConvexShape& shape, const btTransform& start, const btVector3& dir,
                                btScalar maxDistance, const QueryFilter& filter, QueryHit& hit) {
    SweepGather gather(*this, filter, shape, start, dir, maxDistance);
    InitRay(gather, dir, maxDistance);
    btVector3 mn, mx;
    shape.getAabb(btTransform(start.getRotation()), mn, mx);
    broadphase->rayTest(start.getOrigin(), gather.end.getOrigin(), gather, mn, mx);
    if (gather.found) hit = gather.best;
    return gather.found;
}

// Each collider contributes at most its nearest hit, because every cast has its own SweepResult.
void PhysicsWorld::SweepAll(const btConvexShape& shape, const btTransform& start, const btVector3& dir,
                            btScalar maxDistance, const QueryFilter& filter, std::vector<QueryHit>& hits) {
    SweepGather gather(*this, filter, shape, start, dir, maxDistance);
    gather.all = &hits;
    InitRay(gather, dir, maxDistance);
    btVector3 mn, mx;
    shape.getAabb(btTransform(start.getRotation()), mn, mx);
    broadphase->rayTest(start.getOrigin(), gather.end.getOrigin(), gather, mn, mx);
}

namespace {

// Calls onPair for each collider whose box meets the query shape's box, until it returns true. The
// first wrapper is the query shape and the second the collider, an order the stored normals rely
// on.
template <typename F>
void OverlapPairs(btBroadphaseInterface& broadphase, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info, btCollisionShape& shape, const btTransform& pose, F&& onPair) {
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    btVector3 mn, mx;
    shape.getAabb(pose, mn, mx);
    struct Candidates : btBroadphaseAabbCallback {
        std::vector<const btCollisionObject*> found;
        bool process(const btBroadphaseProxy* proxy) override {
            found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } candidates;
    // Candidates are collected first, so the exact tests run after the broadphase has finished its
    // walk.
    broadphase.aabbTest(mn, mx, candidates);
    for (const btCollisionObject* obj : candidates.found) {
        bool stop = false;
        ForEachCollider(obj, [&](ColliderNative& c) {
            if (stop) return;
            btTransform cp = obj->getWorldTransform() * c.local;
            btVector3 cmn, cmx;
            c.shape->getAabb(cp, cmn, cmx);
            // The broadphase box belongs to the whole object, so a collider far from the query can
            // still get here; this cheap test spares it the exact one.
            if (!TestAabbAgainstAabb2(mn, mx, cmn, cmx)) return;
            btCollisionObjectWrapper a(nullptr, &shape, &query, pose, -1, -1);
            btCollisionObjectWrapper b(nullptr, c.shape.get(), obj, cp, -1, -1);
            stop = onPair(c, a, b, dispatcher, info);
        });
        if (stop) return;
    }
}

// Runs Bullet's exact test for one pair and says whether the shapes touch or overlap; a distance
// of exactly 0 counts. A pair of shapes without an algorithm counts as apart.
bool Deepest(btCollisionDispatcher& dispatcher, const btDispatcherInfo& info, const btCollisionObjectWrapper& a,
             const btCollisionObjectWrapper& b, DepthResult& result) {
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!algorithm) return false;
    algorithm->processCollision(&a, &b, info, &result);
    // The dispatcher supplied the memory, so the destructor is called by hand and the block goes
    // back to the dispatcher rather than through delete.
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return result.depth <= 0;
}

}  // namespace

void PhysicsWorld::Overlap(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                           std::vector<ColliderNative*>& out, bool firstOnly) {
    OverlapPairs(*broadphase, *dispatcher, world->getDispatchInfo(), shape, pose,
                 [&](ColliderNative& c, const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b,
                     btCollisionDispatcher& d, const btDispatcherInfo& info) {
                     // Returning false means carry on with the next collider. Filtering here
                     // avoids the exact test for colliders the query does not want.
                     if (!Accepts(c, filter)) return false;
                     DepthResult result(&a, &b);
                     if (!Deepest(d, info, a, b, result)) return false;
                     out.push_back(&c);
                     // With firstOnly the search ends at the first match, which need not be the
                     // nearest or deepest.
                     return firstOnly;
                 });
}

void PhysicsWorld::Penetrations(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                                std::vector<Penetration>& out) {
    OverlapPairs(*broadphase, *dispatcher, world->getDispatchInfo(), shape, pose,
                 [&](ColliderNative& c, const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b,
                     btCollisionDispatcher& d, const btDispatcherInfo& info) {
                     if (!Accepts(c, filter)) return false;
                     DepthResult result(&a, &b);
                     // Bare touching is left out, unlike in Overlap. A distance of -0.2 is stored
                     // as a positive depth of 0.2, with the normal giving the direction that moves
                     // the query shape out.
                     if (Deepest(d, info, a, b, result) && result.depth < 0)
                         out.push_back({&c, result.normal, -result.depth});
                     return false;
                 });
}

}  // namespace engine
