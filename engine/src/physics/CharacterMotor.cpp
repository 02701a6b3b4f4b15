/*
 * Moves a capsule through the world by a requested motion and reports where it ends, what it
 * touched and on which sides. Move first pushes the start position out of overlaps, then Run
 * sweeps up, across and down, each pass done by Slide from where the last one stopped. A step-up
 * that lands on a slope too steep to walk is thrown away and run again without the step. The two
 * capsules, the query filter and the slope and step limits are fixed at construction.
 */
#include "physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Stops short of the contact by this much so the next sweep starts outside.
constexpr btScalar kGap = 1e-4f;
constexpr int kSlideIterations = 4;

}  // namespace

// The sweep capsule is wider than the body by the skin width, while overlap recovery uses the bare
// body. Bullet's capsule height leaves out the round ends, hence twice halfHeight. The slope limit
// is kept as a cosine to compare with a normal's y: 45 degrees gives about 0.707.
CharacterMotor::CharacterMotor(PhysicsWorld& w, const ColliderNative& self, const CharacterController& controller)
    : world(w),
      sweepShape(self.radius + std::max(0.0f, controller.skinWidth()), 2 * self.halfHeight),
      bodyShape(self.radius, 2 * self.halfHeight),
      cosSlope(std::cos(std::clamp(controller.slopeLimit(), 0.0f, 180.0f) * Mathf::Deg2Rad)),
      stepOffset(std::max(0.0f, controller.stepOffset())) {
    filter.controllerSweep = true;
    filter.controllerLayer = self.layer;
    filter.ignoreObject = controller.gameObject();
}

// Resolves only the deepest overlap in each round and then queries again, since one push can clear
// or create others. After four rounds it returns the position reached, even if some overlap
// remains.
btVector3 CharacterMotor::Depenetrate(btVector3 center) {
    for (int i = 0; i < 4; ++i) {
        std::vector<PhysicsWorld::Penetration> found;
        world.Penetrations(bodyShape, btTransform(btQuaternion::getIdentity(), center), filter, found);
        if (found.empty()) break;
        auto deepest = std::max_element(found.begin(), found.end(),
                                        [](const auto& a, const auto& b) { return a.depth < b.depth; });
        center += deepest->normal * (deepest->depth + kGap);
    }
    return center;
}

btScalar CharacterMotor::Slide(btVector3& center, const btVector3& motion, Pass pass, CollisionFlags& flags,
                               std::vector<Hit>& hits, btVector3* lastNormal) {
    btVector3 remaining = motion;
    btScalar travelled = 0;
    for (int i = 0; i < kSlideIterations; ++i) {
        btScalar length = remaining.length();
        if (length < 1e-6f) break;
        btVector3 dir = remaining / length;
        QueryHit hit;
        if (!world.SweepClosest(sweepShape, btTransform(btQuaternion::getIdentity(), center), dir, length, filter, hit)) {
            center += remaining;
            travelled += length;
            break;
        }
        // The gap can exceed the hit distance when already touching, so the step is held at zero
        // rather than moving backwards.
        btScalar step = std::max<btScalar>(0, hit.distance - kGap);
        center += dir * step;
        travelled += step;
        btVector3 n = hit.normal;
        hits.push_back({hit.collider, hit.point, n, dir, length - step});
        if (lastNormal) *lastNormal = n;
        // Vertical passes stop at their first contact; only the sideways pass slides on.
        if (pass == Pass::Up) {
            flags |= CollisionFlags::Above;
            break;
        }
        if (pass == Pass::Down) {
            flags |= CollisionFlags::Below;
            break;
        }
        remaining = dir * (length - step);
        if (n.y() < cosSlope) {
            if (n.y() < -0.5f) flags |= CollisionFlags::Above;
            else flags |= CollisionFlags::Sides;
            // Too steep to walk up: slide along it as if it were a wall.
            btVector3 flat(n.x(), 0, n.z());
            // With a 45 degree limit, a normal of (-0.8, 0.6, 0) is too steep and becomes (-1, 0,
            // 0), so sliding gains no height. Normals that point down keep their tilt.
            if (flat.length2() > 1e-8f && n.y() >= 0) n = flat.normalized();
        }
        // Removes the part heading into the surface: (0.6, 0, 0.8) against normal (-1, 0, 0)
        // leaves (0, 0, 0.8).
        remaining -= n * remaining.dot(n);
    }
    return travelled;
}

btVector3 CharacterMotor::Run(btVector3 center, const btVector3& motion, btScalar stepUp, CollisionFlags& flags,
                              std::vector<Hit>& hits, btVector3& landing) {
    btVector3 across(motion.x(), 0, motion.z());
    btScalar rise = std::max<btScalar>(0, motion.y()) + stepUp;
    btScalar climbed = 0;
    if (rise > 0) {
        CollisionFlags up = CollisionFlags::None;
        climbed = Slide(center, btVector3(0, rise, 0), Pass::Up, up, hits, nullptr);
        // A ceiling met only by the step-up is not flagged as Above, as the caller asked for no
        // upward motion.
        if (motion.y() > 0) flags |= up;
    }
    // Only height gained beyond the requested rise is taken back. With motion.y 0.1 and stepUp
    // 0.3, a free climb of 0.4 gives stepped 0.3, for a net rise of 0.1.
    btScalar stepped = std::max<btScalar>(0, climbed - std::max<btScalar>(0, motion.y()));
    if (across.length2() > 0) Slide(center, across, Pass::Side, flags, hits, nullptr);
    btScalar fall = std::max<btScalar>(0, -motion.y()) + stepped;
    landing.setValue(0, 0, 0);
    if (fall > 0) Slide(center, btVector3(0, -fall, 0), Pass::Down, flags, hits, &landing);
    return center;
}

btVector3 CharacterMotor::Move(const btVector3& start, const btVector3& motion, bool grounded, CollisionFlags& flags,
                               std::vector<Hit>& hits) {
    btVector3 center = Depenetrate(start);
    btVector3 across(motion.x(), 0, motion.z());
    btScalar stepUp = (grounded && across.length2() > 0) ? stepOffset : 0;
    btVector3 landing;
    CollisionFlags f = CollisionFlags::None;
    std::vector<Hit> found;
    btVector3 end = Run(center, motion, stepUp, f, found, landing);
    // Stepping up must not carry the controller up a slope too steep to walk.
    bool steepLanding = HasFlag(f, CollisionFlags::Below) && landing.y() < cosSlope;
    // Run takes the centre by value, so the second attempt starts from the same depenetrated
    // position.
    if (stepUp > 0 && steepLanding && end.y() > center.y() + std::max<btScalar>(0, motion.y()) + 1e-4f) {
        f = CollisionFlags::None;
        found.clear();
        end = Run(center, motion, 0, f, found, landing);
    }
    flags = f;
    hits = std::move(found);
    return end;
}

}  // namespace engine
