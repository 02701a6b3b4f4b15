/*
 * Mirrors enabled bodies and colliders into one Box2D world per scene and carries the results
 * back. Sync pushes component changes in, using dirty flags and transform versions to skip what is
 * unchanged. FixedStep syncs, steps the worlds, writes poses to the transforms and then delivers
 * trigger events. Point queries sync first too, so they see edits made since the last step. The
 * component holds the lasting values, while Box2D objects can be destroyed and rebuilt from them.
 */
#include "engine/physics2d/Physics2DSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "physics2d/Physics2DInternal.h"
#include "physics2d/TriggerDispatch2D.h"

namespace engine {

namespace {

// Solver passes per step: more of them make contacts stiffer but cost more time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;
// Inertia of a body without solid colliders: a disk of diameter 1 with the body's mass.
constexpr float kFallbackInertiaPerMass = 0.125f;

struct Pose2D {
    Vector2 position;
    float angle = 0.0f;  // radians
};

Pose2D WorldPose(const Transform& t) { return {Vector2(t.position()), t.eulerAngles().z * Mathf::Deg2Rad}; }

// Turns counter-clockwise for positive angles: (1, 0) by a quarter turn becomes (0, 1).
Vector2 Rotate(const Vector2& v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

/// Where a collider's frame sits in its body's frame, composed from local values only: a turning
/// body then leaves it bit-for-bit unchanged, so its fixtures are not rebuilt (and its triggers do
/// not re-fire) every step.
Pose2D PoseInBody(const Transform* collider, const Transform* body) {
    Pose2D p;
    // Each round lifts the point from one frame into its parent's by scaling, rotating, then
    // shifting. The order matters, because a local position is already in parent units and must
    // not be scaled by its own node.
    for (const Transform* t = collider; t && t != body; t = t->parent()) {
        Vector3 ls = t->localScale();
        float a = t->localEulerAngles().z * Mathf::Deg2Rad;
        p.position =
            Rotate(Vector2(p.position.x * ls.x, p.position.y * ls.y), a) + Vector2(t->localPosition());
        p.angle += a;
    }
    // Box2D bodies carry no scale, so the body's own scale is baked into the offset: a child at
    // local (1, 0) under a body scaled by 2 ends up at (2, 0).
    if (body) {
        Vector3 bs = body->lossyScale();
        p.position = Vector2(p.position.x * bs.x, p.position.y * bs.y);
    }
    return p;
}

// Rotates about the origin before shifting. Circles use the center and polygons the points, so
// both are moved whatever the kind.
void Place(std::vector<Shape2D>& shapes, const Pose2D& pose) {
    for (Shape2D& s : shapes) {
        s.center = Rotate(s.center, pose.angle) + pose.position;
        for (Vector2& p : s.points) p = Rotate(p, pose.angle) + pose.position;
    }
}


}  // namespace

// Keeps the number of touching fixture pairs for each collider pair. If two pieces of a trigger
// touch the same collider and then leave, the count runs 1, 2, 1, 0, with one enter at the first 1
// and one exit at 0.
void TriggerListener2D::Count(b2Contact* contact, int delta) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // Contacts between two solid fixtures are not reported; at least one side must be a sensor.
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || a == b) return;
    // Box2D may hand over the fixtures in either order; sorting by ID makes 7 with 3 and 3 with 7
    // share one key.
    if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
    auto key = std::make_pair(a->GetInstanceID(), b->GetInstanceID());
    int& n = pairs[key];
    n += delta;
    if (delta > 0 && n == 1) events.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), true});
    // Finished pairs are erased so the map does not grow. An end without a recorded begin reaches
    // -1 and is dropped without an event.
    if (n <= 0) {
        if (delta < 0 && n == 0) events.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), false});
        pairs.erase(key);
    }
}

struct Physics2DSystem::Impl {
    std::vector<std::unique_ptr<World2D>> worlds;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;

    // Worlds are created on first use. Each has its own allocation, so a returned pointer stays
    // valid when the vector grows.
    World2D* WorldFor(const Scene* scene) {
        for (auto& w : worlds)
            if (w->scene == scene) return w.get();
        worlds.push_back(std::make_unique<World2D>(scene));
        return worlds.back().get();
    }

    void DestroyFixtures(Collider2D* c) {
        Collider2DState& s = *c->state;
        // Destroying a private static body takes its fixtures with it.
        if (s.ownBody) {
            s.world->world.DestroyBody(s.ownBody);
        } else if (s.builtOn) {
            // A shared body stays and loses only this collider's fixtures. Box2D ends their
            // touching contacts here, which can queue trigger exits in the listener.
            for (b2Fixture* f : s.fixtures) s.builtOn->DestroyFixture(f);
        }
        if (s.attached && s.attached->state->body == s.builtOn) s.attached->state->massDirty = true;
        s.ownBody = nullptr;
        s.builtOn = nullptr;
        s.attached = nullptr;
        s.world = nullptr;
        s.fixtures.clear();
        s.shapes.clear();
    }

    /// Forgets fixtures that Box2D already destroyed together with their body.
    void DropFixturesOn(b2Body* body) {
        for (Collider2D* c : colliders) {
            Collider2DState& s = *c->state;
            if (s.builtOn != body) continue;
            s.fixtures.clear();
            s.shapes.clear();
            s.builtOn = nullptr;
            s.ownBody = nullptr;
            s.attached = nullptr;
            s.world = nullptr;
            // Leaves the collider to be rebuilt at the next Sync, on another body or on a static
            // one of its own.
            s.dirty = true;
        }
    }

    void DestroyBody(Rigidbody2D* rb) {
        Body2DState& s = *rb->state;
        if (!s.body) return;
        // Velocities are saved before the body goes, so CreateBody can resume the motion after a
        // disable or a scene change.
        s.velocity = FromB2(s.body->GetLinearVelocity());
        s.angularVelocity = s.body->GetAngularVelocity() * Mathf::Rad2Deg;
        b2Body* body = s.body;
        s.world->world.DestroyBody(body);
        // The pointer is already dead here and serves only as a value to compare with.
        DropFixturesOn(body);
        s.body = nullptr;
        s.world = nullptr;
    }

    void CreateBody(Rigidbody2D* rb, World2D* w) {
        Body2DState& s = *rb->state;
        Transform* t = rb->transform();
        Pose2D pose = WorldPose(*t);
        b2BodyDef def;
        def.type = ToB2(rb->bodyTypeValue);
        def.position = ToB2(pose.position);
        def.angle = pose.angle;
        def.linearVelocity = ToB2(s.velocity);
        def.angularVelocity = rb->freezeRotationValue ? 0.0f : s.angularVelocity * Mathf::Deg2Rad;
        def.linearDamping = rb->dragValue;
        def.angularDamping = rb->angularDragValue;
        def.gravityScale = rb->gravityScaleValue;
        def.fixedRotation = rb->freezeRotationValue;
        def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
        s.body = w->world.CreateBody(&def);
        s.world = w;
        // The body now matches the transform; without this, the next SyncBody would take the pose
        // for an outside move.
        s.writtenVersion = t->Version();
        s.massDirty = true;
        // Colliders below may sit on static bodies of their own and have to move over to this one.
        MarkCollidersBelow(rb);
    }

    /// Colliders whose body may change with this one (it appeared or went away).
    static void MarkCollidersBelow(Rigidbody2D* rb) {
        if (GameObject* g = rb->gameObject())
            for (Collider2D* c : g->GetComponentsInChildren<Collider2D>(true)) c->state->dirty = true;
    }

    void SyncBody(Rigidbody2D* rb) {
        Body2DState& s = *rb->state;
        World2D* w = WorldFor(rb->gameObject()->scene());
        // The object went to another scene. A Box2D body cannot change worlds, so it is destroyed
        // here and created again below.
        if (s.body && s.world != w) DestroyBody(rb);
        if (!s.body) {
            CreateBody(rb, w);
            return;
        }
        Transform* t = rb->transform();
        // A version other than the one last recorded means that something else moved the
        // transform. The transform then wins: the body is teleported, keeps its velocity and is
        // woken.
        if (t->Version() != s.writtenVersion) {
            Pose2D pose = WorldPose(*t);
            s.body->SetTransform(ToB2(pose.position), pose.angle);
            s.body->SetAwake(true);
            s.writtenVersion = t->Version();
        }
    }

    static Rigidbody2D* BodyFor(const Collider2D* c) {
        // The nearest Rigidbody2D decides even when it has no live body. The search does not go on
        // to a higher one, so the collider then gets a static body.
        for (const GameObject* g = c->gameObject(); g; g = g->ParentObject())
            if (auto* rb = g->GetComponent<Rigidbody2D>()) return rb->state->body ? rb : nullptr;
        return nullptr;
    }

    /// The collider's pieces in the space of the body it goes on (its own static body when unattached).
    static bool ShapesFor(const Collider2D* c, const Rigidbody2D* rb, std::vector<Shape2D>& out,
                          std::string& error) {
        const Transform* t = c->transform();
        Vector3 scale = t->lossyScale();
        if (!c->BuildShapes(Vector2(scale.x, scale.y), out, error)) return false;
        // On the same object the collider's frame is the body's frame, so the shapes need no
        // placing.
        if (rb && rb->gameObject() != c->gameObject()) Place(out, PoseInBody(t, rb->transform()));
        return true;
    }

    void Build(Collider2D* c, Rigidbody2D* rb, World2D* w) {
        DestroyFixtures(c);
        Collider2DState& s = *c->state;
        // This bookkeeping comes before the shapes are made, so a failed build also counts as
        // seen. Otherwise the same error would be logged at every Sync.
        s.dirty = false;
        s.world = w;
        s.attached = rb;
        s.builtTrigger = c->trigger;
        s.colliderVersion = c->transform()->Version();
        s.bodyVersion = rb ? rb->transform()->Version() : 0;
        std::vector<Shape2D> shapes;
        std::string error;
        if (!ShapesFor(c, rb, shapes, error)) {
            Log::Error(
                c->GetType().Name() + " on \"" + c->GetName() + "\" is left out of the 2D world: " + error,
                c);
            return;
        }
        b2Body* target = rb ? rb->state->body : nullptr;
        // Without a live body the shapes stay in the collider's own frame, and a static body
        // carries the world pose.
        if (!target) {
            Pose2D pose = WorldPose(*c->transform());
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(pose.position);
            def.angle = pose.angle;
            s.ownBody = w->world.CreateBody(&def);
            target = s.ownBody;
        }
        for (const Shape2D& shape : shapes) {
            // These may live on the stack, since CreateFixture makes its own copy of the shape.
            b2FixtureDef def;
            b2CircleShape circle;
            b2PolygonShape polygon;
            if (shape.kind == Shape2D::Kind::Circle) {
                circle.m_p = ToB2(shape.center);
                circle.m_radius = shape.radius;
                def.shape = &circle;
            } else {
                std::vector<b2Vec2> pts;
                for (const Vector2& p : shape.points) pts.push_back(ToB2(p));
                polygon.Set(pts.data(), static_cast<int32>(pts.size()));
                def.shape = &polygon;
            }
            // Triggers add no mass: a sensor must not change how a body moves.
            def.density = c->trigger ? 0.0f : 1.0f;
            def.friction = kFriction;
            def.isSensor = c->trigger;
            // ColliderOf reads this pointer back for trigger counting and point queries.
            def.userData.pointer = reinterpret_cast<uintptr_t>(c);
            s.fixtures.push_back(target->CreateFixture(&def));
        }
        s.builtOn = target;
        s.shapes = std::move(shapes);
        // Its mass and inertia depend on the fixtures, so ApplyMass must run again.
        if (rb) rb->state->massDirty = true;
    }

    void SyncCollider(Collider2D* c) {
        Collider2DState& s = *c->state;
        Rigidbody2D* rb = BodyFor(c);
        World2D* w = rb ? rb->state->world : WorldFor(c->gameObject()->scene());
        // Rebuilds when the collider was edited, or when its body, world or trigger flag differs
        // from what was built.
        if (s.dirty || s.attached != rb || s.world != w || s.builtTrigger != c->trigger) {
            Build(c, rb, w);
            return;
        }
        unsigned long long cv = c->transform()->Version();
        unsigned long long bv = rb ? rb->transform()->Version() : 0;
        // Neither transform has changed, so even the shape comparison can be skipped.
        if (cv == s.colliderVersion && bv == s.bodyVersion) return;
        s.colliderVersion = cv;
        s.bodyVersion = bv;
        std::vector<Shape2D> shapes;
        std::string error;
        // Unusable geometry is retried (and reported) only when something changes.
        if (!s.builtOn || !ShapesFor(c, rb, shapes, error) || shapes != s.shapes) {
            Build(c, rb, w);
            return;
        }
        // Only a private static body has to follow the transform here; fixtures on a Rigidbody2D
        // travel with it.
        if (s.ownBody) {
            Pose2D pose = WorldPose(*c->transform());
            s.ownBody->SetTransform(ToB2(pose.position), pose.angle);
        }
    }

    void ApplyMass(Rigidbody2D* rb) {
        Body2DState& s = *rb->state;
        s.massDirty = false;
        b2Body* b = s.body;
        if (b->GetType() != ToB2(rb->bodyTypeValue)) b->SetType(ToB2(rb->bodyTypeValue));
        // SetFreezeRotation leaves the live body alone, so the flag reaches it here.
        if (b->IsFixedRotation() != rb->freezeRotationValue) b->SetFixedRotation(rb->freezeRotationValue);
        // Box2D gives static and kinematic bodies no mass, so there is nothing more to set.
        if (b->GetType() != b2_dynamicBody) return;
        // Recomputes mass from the fixtures at density 1, which makes it equal to their solid
        // area.
        b->ResetMassData();
        b2MassData md;
        b->GetMassData(&md);
        // A solid 2 by 1 box has mass 2 and inertia 2 * (4 + 1) / 12, about 0.83; a body mass of 6
        // triples that to 2.5.
        if (md.mass > 0.0f) {
            // Keep the shape's inertia profile, scaled to the body's mass.
            md.I *= rb->massValue / md.mass;
        } else {
            md.center = b2Vec2(0.0f, 0.0f);
            // A mass of 4 gives inertia 0.5, so torque still turns a body that has only triggers
            // or no colliders.
            md.I = rb->massValue * kFallbackInertiaPerMass;
        }
        md.mass = rb->massValue;
        b->SetMassData(&md);
    }

    void WriteBack(Rigidbody2D* rb) {
        Body2DState& s = *rb->state;
        b2Body* b = s.body;
        if (!b || b->GetType() == b2_staticBody) return;
        // The step that puts a body to sleep still moved it: compare poses, not the awake flag.
        b2Vec2 pos = b->GetPosition();
        float angle = b->GetAngle();
        // Leaving a resting body's transform alone keeps its version, so the next Sync can skip
        // its colliders.
        if (pos == s.writtenPosition && angle == s.writtenAngle) return;
        s.writtenPosition = pos;
        s.writtenAngle = angle;
        Transform* t = rb->transform();
        Vector3 p = t->position();
        Vector2 bp = FromB2(b->GetPosition());
        // The simulation owns only x, y and the z angle; depth and the other two angles keep their
        // values.
        t->SetPosition(Vector3(bp.x, bp.y, p.z));
        Vector3 e = t->eulerAngles();
        t->SetRotation(Quaternion::Euler(e.x, e.y, b->GetAngle() * Mathf::Rad2Deg));
        // Marks the change as our own, so SyncBody does not push it back into the body.
        s.writtenVersion = t->Version();
    }

    void Deliver(World2D& w) {
        // Handlers may disable colliders, which reports more exits: drain a bounded number of rounds.
        for (int round = 0; round < 8 && !w.listener.events.empty(); ++round) {
            std::vector<TriggerEvent2D> batch;
            // Handlers can queue new events while the batch is being walked; the swap sends those
            // to a separate list for the next round. Whatever is left after eight rounds waits for
            // the next step.
            batch.swap(w.listener.events);
            for (const TriggerEvent2D& e : batch) {
                // Both sides are told, each with the other as its partner.
                TriggerDispatch2D::Send(e.a, e.b, e.enter);
                TriggerDispatch2D::Send(e.b, e.a, e.enter);
            }
        }
    }
};

Physics2DSystem::Physics2DSystem() : impl(std::make_unique<Impl>()) {}

// Components can outlive the system. Their pointers into the worlds and back to the system are
// cleared so that they do not call into it later.
Physics2DSystem::~Physics2DSystem() {
    for (Rigidbody2D* rb : impl->bodies) {
        rb->state->body = nullptr;
        rb->state->world = nullptr;
        rb->system = nullptr;
    }
    for (Collider2D* c : impl->colliders) {
        *c->state = Collider2DState{};
        c->system = nullptr;
    }
}

// Gives null when there is no current engine or the system is not installed, which callers must
// check.
Physics2DSystem* Physics2DSystem::Find() {
    if (!Engine::HasCurrent()) return nullptr;
    return dynamic_cast<Physics2DSystem*>(Engine::Current().FindSystem(Name));
}

void Physics2DSystem::AddBody(Rigidbody2D* body) {
    if (std::find(impl->bodies.begin(), impl->bodies.end(), body) != impl->bodies.end()) return;
    impl->bodies.push_back(body);
    // A body already in a scene goes live at once, so velocity calls right after enabling reach
    // it.
    if (body->gameObject() && body->gameObject()->scene()) impl->SyncBody(body);
}

void Physics2DSystem::RemoveBody(Rigidbody2D* body, bool hierarchyAlive) {
    if (std::find(impl->bodies.begin(), impl->bodies.end(), body) == impl->bodies.end()) return;
    impl->DestroyBody(body);
    std::erase(impl->bodies, body);
    // Its colliders fall back to static bodies of their own.
    if (hierarchyAlive) Impl::MarkCollidersBelow(body);
}

void Physics2DSystem::AddCollider(Collider2D* collider) {
    if (std::find(impl->colliders.begin(), impl->colliders.end(), collider) != impl->colliders.end()) return;
    // Fixtures are made at the next Sync, not here.
    collider->state->dirty = true;
    impl->colliders.push_back(collider);
}

void Physics2DSystem::RemoveCollider(Collider2D* collider) {
    if (std::find(impl->colliders.begin(), impl->colliders.end(), collider) == impl->colliders.end()) return;
    impl->DestroyFixtures(collider);
    std::erase(impl->colliders, collider);
}

void Physics2DSystem::Sync() {
    // The order matters: colliders look for live bodies to attach to, and mass is computed from
    // the finished fixtures.
    for (size_t i = 0; i < impl->bodies.size(); ++i) impl->SyncBody(impl->bodies[i]);
    for (size_t i = 0; i < impl->colliders.size(); ++i) impl->SyncCollider(impl->colliders[i]);
    for (Rigidbody2D* rb : impl->bodies)
        if (rb->state->massDirty && rb->state->body) impl->ApplyMass(rb);
}

void Physics2DSystem::FixedStep(float dt) {
    if (dt <= 0.0f) return;
    Sync();
    std::vector<std::pair<Rigidbody2D*, b2Vec2>> restore;
    for (Rigidbody2D* rb : impl->bodies) {
        Body2DState& s = *rb->state;
        if (!s.body || (!s.hasMoveTarget && !s.hasMoveRotation)) continue;
        // A kinematic move travels during the step, so it pushes what lies in its way.
        restore.emplace_back(rb, s.body->GetLinearVelocity());
        // From x = 0 to a target of x = 1 with dt 0.02, the velocity is 50 units per second.
        if (s.hasMoveTarget)
            s.body->SetLinearVelocity(ToB2((s.moveTarget - FromB2(s.body->GetPosition())) / dt));
        if (s.hasMoveRotation)
            s.body->SetAngularVelocity((s.moveRotation * Mathf::Deg2Rad - s.body->GetAngle()) / dt);
    }
    for (auto& w : impl->worlds) {
        w->world.SetGravity(ToB2(gravity));
        w->world.Step(dt, kVelocityIterations, kPositionIterations);
    }
    for (auto& [rb, v] : restore) {
        Body2DState& s = *rb->state;
        // Rounding or Box2D's limit on travel per step can leave the body off target, so it is set
        // exactly. This comes before WriteBack, which then copies the exact pose.
        b2Vec2 p = s.hasMoveTarget ? ToB2(s.moveTarget) : s.body->GetPosition();
        float a = s.hasMoveRotation ? s.moveRotation * Mathf::Deg2Rad : s.body->GetAngle();
        s.body->SetTransform(p, a);
        s.body->SetLinearVelocity(v);
        if (s.hasMoveRotation) s.body->SetAngularVelocity(0.0f);
        s.hasMoveTarget = s.hasMoveRotation = false;
    }
    for (Rigidbody2D* rb : impl->bodies) impl->WriteBack(rb);
    // Handlers run after the steps, when the worlds are unlocked and the transforms are current.
    // Going by index allows for a handler that adds a world.
    for (size_t i = 0; i < impl->worlds.size(); ++i) impl->Deliver(*impl->worlds[i]);
}

void Physics2DSystem::SceneUnloading(Scene& scene) {
    auto it =
        std::find_if(impl->worlds.begin(), impl->worlds.end(), [&](auto& w) { return w->scene == &scene; });
    if (it == impl->worlds.end()) return;
    World2D* w = it->get();
    // The world frees its bodies itself; forget every pointer into it first.
    for (Rigidbody2D* rb : impl->bodies)
        if (rb->state->world == w) {
            rb->state->body = nullptr;
            rb->state->world = nullptr;
        }
    for (Collider2D* c : impl->colliders)
        if (c->state->world == w) {
            *c->state = Collider2DState{};
        }
    // The listener is a later member of World2D and dies before the world, so the world must not
    // keep a pointer to it.
    w->world.SetContactListener(nullptr);
    impl->worlds.erase(it);
}

std::vector<Collider2D*> Physics2DSystem::OverlapPoint(const Vector2& point, int layerMask, bool firstOnly) {
    Sync();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        int mask;
        std::vector<Collider2D*> hits;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            // Returning true keeps the query going. Box2D reports fixtures by their enlarged
            // bounding boxes, so the exact test is still needed.
            if (!c || !f->TestPoint(p)) return true;
            int layer = c->gameObject() ? c->gameObject()->layer : 0;
            // Layer 3 is bit value 8, so a mask of 8 accepts it and a mask of 4 does not.
            if ((mask & (1 << (layer & 31))) == 0) return true;
            // A collider made of several pieces is listed once.
            if (std::find(hits.begin(), hits.end(), c) == hits.end()) hits.push_back(c);
            return true;
        }
    };
    const Scene* active = Engine::HasCurrent() ? &Engine::Current().ActiveScene() : nullptr;
    std::vector<World2D*> order;
    // The active scene's world goes first, so its hits lead the list and win when only one is
    // wanted.
    for (auto& w : impl->worlds)
        if (w->scene == active) order.push_back(w.get());
    for (auto& w : impl->worlds)
        if (w->scene != active) order.push_back(w.get());
    std::vector<Collider2D*> out;
    for (World2D* w : order) {
        Query q;
        q.p = ToB2(point);
        q.mask = layerMask;
        b2AABB box;
        box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
        box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
        w->world.QueryAABB(&q, box);
        // Tree order is an accident of insertion history; creation order is stable.
        std::sort(q.hits.begin(), q.hits.end(), [](const Collider2D* a, const Collider2D* b) {
            return a->GetInstanceID() < b->GetInstanceID();
        });
        out.insert(out.end(), q.hits.begin(), q.hits.end());
        // Hits are sorted within a world, so this is the lowest instance ID in the first world
        // that has any.
        if (firstOnly && !out.empty()) {
            out.resize(1);
            return out;
        }
    }
    return out;
}

Vector2 Physics2D::gravity() {
    Physics2DSystem* s = Physics2DSystem::Find();
    return s ? s->gravity : Vector2(0.0f, -9.81f);
}

void Physics2D::SetGravity(const Vector2& value) {
    Physics2DSystem* s = Physics2DSystem::Find();
    if (!s) {
        Log::Error("Physics2D.gravity: the 2D physics system is not installed");
        return;
    }
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Error("Physics2D.gravity must be finite (got " + value.ToString() + ")");
        return;
    }
    // Reaches the worlds at the next FixedStep, which sets it on each of them before stepping.
    s->gravity = value;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    Physics2DSystem* s = Physics2DSystem::Find();
    if (!s) {
        Log::Error("Physics2D.OverlapPoint: the 2D physics system is not installed");
        return nullptr;
    }
    auto hits = s->OverlapPoint(point, layerMask, true);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    Physics2DSystem* s = Physics2DSystem::Find();
    if (!s) {
        Log::Error("Physics2D.OverlapPointAll: the 2D physics system is not installed");
        return {};
    }
    return s->OverlapPoint(point, layerMask, false);
}

void InstallPhysics2D(Engine& engine) {
    // A second call leaves the installed system and its worlds in place.
    if (dynamic_cast<Physics2DSystem*>(engine.FindSystem(Physics2DSystem::Name))) return;
    engine.AddSystem(Physics2DSystem::Name, std::make_unique<Physics2DSystem>());
}

void RegisterPhysics2DTypes(TypeRegistry& registry) {
    registry.Register<Rigidbody2D>();
    registry.Register<Collider2D>();
    registry.Register<CircleCollider2D>();
    registry.Register<BoxCollider2D>();
    registry.Register<PolygonCollider2D>();
}

}  // namespace engine
