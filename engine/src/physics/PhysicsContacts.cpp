/*
 * Turns Bullet's contact manifolds into enter, stay and exit events. Contact points are first
 * grouped by collider pair, then the pairs found now are compared with those in touching, which
 * the previous call left behind. New pairs enter, known ones stay while a side is awake, and
 * missing ones exit. The last step replaces touching, so the comparison must be finished by then.
 */
#include <map>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "physics/BulletMath.h"
#include "physics/PhysicsWorld.h"

namespace engine {

namespace {

// Resting contacts hover around zero distance; a little slack keeps them from flickering.
constexpr btScalar kTouchDistance = 0.01f;

const ObjectInfo* InfoOf(const btCollisionObject* o) { return static_cast<const ObjectInfo*>(o->getUserPointer()); }

// A body can carry several colliders, and the contact's index picks the child. With three
// children, index 2 gives the third, while -1 or 7 falls back to the first. A body without
// children gives nullptr, and the caller drops the point.
ColliderNative* Resolve(const ObjectInfo& info, int index) {
    if (info.kind != ObjectKind::Body) return info.collider;
    const auto& parts = info.body->children;
    if (parts.empty()) return nullptr;
    if (parts.size() == 1) return parts[0];
    if (index >= 0 && static_cast<size_t>(index) < parts.size()) return parts[static_cast<size_t>(index)];
    return parts[0];
}

// A side that can still move this step: sleeping bodies and static colliders send no stay.
bool Awake(const ObjectInfo& info, const btCollisionObject* obj) {
    // A movable object that is not dynamic counts as awake without asking Bullet for its
    // activation state.
    return info.movable && (!info.dynamic || obj->isActive());
}

Rigidbody* BodyOf(const ColliderNative& c) { return c.body ? c.body->rb : nullptr; }

// For a body this is the stored preVelocity, not the velocity Bullet holds now. A collider with
// neither a body nor a controller counts as still.
Vector3 VelocityOf(const ColliderNative& c) {
    if (c.body) return FromBt(c.body->preVelocity);
    if (c.collider->shapeType() == ColliderShape::Controller)
        return static_cast<const CharacterController*>(c.collider)->velocity();
    return Vector3::zero();
}

}  // namespace

void PhysicsWorld::GatherContacts(std::vector<ContactEvent>& events) {
    struct Current {
        ColliderNative* a = nullptr;
        ColliderNative* b = nullptr;
        bool trigger = false;
        bool awake = false;
        std::vector<ContactPoint> contacts;
        Vector3 impulse;
    };
    // Keyed by instance ids, smaller first, so points from several manifolds of one pair meet in
    // one entry.
    std::map<std::pair<int, int>, Current> now;
    int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const ObjectInfo* i0 = InfoOf(m->getBody0());
        const ObjectInfo* i1 = InfoOf(m->getBody1());
        if (!i0 || !i1) continue;
        bool awake = Awake(*i0, m->getBody0()) || Awake(*i1, m->getBody1());
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            ColliderNative* c0 = Resolve(*i0, pt.m_index0);
            ColliderNative* c1 = Resolve(*i1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || !c0->Alive() || !c1->Alive()) continue;
            bool trigger = c0->collider->isTrigger() || c1->collider->isTrigger();
            // A controller reports what it bumps into through its own hit callback.
            if (!trigger && (i0->kind == ObjectKind::Controller || i1->kind == ObjectKind::Controller)) continue;
            // A trigger needs real contact, a solid pair gets the slack: at distance 0.005 a
            // collision counts but a trigger does not.
            if (pt.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
            int id0 = c0->collider->GetInstanceID();
            int id1 = c1->collider->GetInstanceID();
            // Bullet may list a pair in either order. Ids 42 and 17 become key (17, 42) with
            // collider 17 as a, so the pair is found again under the same key in the next call.
            bool swap = id0 > id1;
            Current& cur = now[swap ? std::make_pair(id1, id0) : std::make_pair(id0, id1)];
            if (!cur.a) {
                cur.a = swap ? c1 : c0;
                cur.b = swap ? c0 : c1;
                cur.trigger = trigger;
            }
            cur.awake = cur.awake || awake;
            // Trigger pairs are recorded without points or impulse.
            if (trigger) continue;
            Vector3 normal = FromBt(pt.m_normalWorldOnB);  // towards body 0
            // Side a is body 1 after a swap, so the normal is turned to keep pointing towards a.
            if (swap) normal = -normal;
            ContactPoint cp;
            cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            cp.normal = normal;
            cp.separation = pt.getDistance();
            cp.thisCollider = cur.a->collider;
            cp.otherCollider = cur.b->collider;
            cur.contacts.push_back(cp);
            // Sums the normal impulses as they act on a; friction is not included.
            cur.impulse += normal * pt.getAppliedImpulse();
        }
    }

    using Type = ContactEvent::Type;
    // Exits pass no Current, so their contacts, impulse and relative velocity keep their defaults.
    // Moving the contacts out is fine because later code reads just the colliders and the trigger
    // flag of an entry.
    auto emit = [&](Type type, ColliderNative& a, ColliderNative& b, Current* cur) {
        ContactEvent e;
        e.type = type;
        e.a = Ref<Collider>(a.collider);
        e.b = Ref<Collider>(b.collider);
        e.bodyA = Ref<Rigidbody>(BodyOf(a));
        e.bodyB = Ref<Rigidbody>(BodyOf(b));
        if (cur) {
            e.contacts = std::move(cur->contacts);
            e.impulse = cur->impulse;
            e.relativeVelocity = VelocityOf(a) - VelocityOf(b);
        }
        events.push_back(std::move(e));
    };
    auto exitOf = [](bool trigger) { return trigger ? Type::TriggerExit : Type::CollisionExit; };

    for (auto& [key, cur] : now) {
        auto it = touching.find(key);
        // A pair whose trigger flag changed counts as new: it first gets the exit of its old kind,
        // then the enter of its new kind.
        bool was = it != touching.end() && it->second.trigger == cur.trigger;
        if (it != touching.end() && !was) emit(exitOf(it->second.trigger), *cur.a, *cur.b, nullptr);
        if (was && !cur.awake) continue;  // resting: no stay, but still touching
        Type type = cur.trigger ? (was ? Type::TriggerStay : Type::TriggerEnter)
                                : (was ? Type::CollisionStay : Type::CollisionEnter);
        emit(type, *cur.a, *cur.b, &cur);
    }
    for (auto& [key, old] : touching) {
        if (now.count(key)) continue;
        Collider* a = old.a.Alive();
        Collider* b = old.b.Alive();
        // A pair that lost one of its colliders ends without an exit event.
        if (!a || !b) continue;
        ContactEvent e;
        e.type = exitOf(old.trigger);
        e.a = old.a;
        e.b = old.b;
        e.bodyA = Ref<Rigidbody>(a->attachedRigidbody());
        e.bodyB = Ref<Rigidbody>(b->attachedRigidbody());
        events.push_back(std::move(e));
    }
    touching.clear();
    // Resting pairs are stored too, although they sent no stay; otherwise they would enter again
    // in the next call.
    for (auto& [key, cur] : now) touching[key] = PairState{Ref<Collider>(cur.a->collider), Ref<Collider>(cur.b->collider), cur.trigger};
}

}  // namespace engine
