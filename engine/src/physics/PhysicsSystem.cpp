/*
 * Keeps one PhysicsWorld per scene, steps them together and passes the resulting contacts to
 * components. FixedStep first rehomes components whose scene changed, then lets the worlds append
 * to one shared event list, and delivers it after the last world has stepped. Callbacks therefore
 * run outside any simulation step and may create, destroy or move things. The worlds are built on
 * the same settings object.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scene/ComponentAccess.h"
#include "physics/PhysicsWorld.h"

namespace engine {

struct PhysicsSystem::Impl {
    PhysicsSettings settings;
    // Worlds are held by pointer, so a reference from WorldFor stays valid when the list grows.
    // The scene's address is the key, so the entry has to go when the scene does.
    std::vector<std::pair<const Scene*, std::unique_ptr<PhysicsWorld>>> worlds;
    std::vector<ContactEvent> events;
    bool delivering = false;
};

namespace {

// The last lookup, so queries do not search the engine's systems by name each time. Cleared by
// the system's destructor; never owns anything.
struct Lookup {
    const Engine* engine = nullptr;
    PhysicsSystem* system = nullptr;
};
Lookup lastLookup;

// Collects the components on the collider's object, then those on its body's object if that is a
// different one, so nobody is told twice. The list is a snapshot, so callbacks may add or remove
// components.
void Receivers(Collider& self, Rigidbody* body, std::vector<Ref<Component>>& out) {
    out.clear();
    auto take = [&](GameObject* g) {
        if (!g || !Object::IsAlive(g)) return;
        for (auto& c : g->Components()) out.emplace_back(c.get());
    };
    GameObject* own = self.gameObject();
    take(own);
    if (body && body->gameObject() != own) take(body->gameObject());
}

// Asked right before each call, because an earlier callback may have destroyed or deactivated the
// receiver.
bool CanReceive(Component* c) {
    // Disabled behaviours hear contacts too, so a contact can switch them on.
    return c && !c->IsDestroyed() && c->gameObject() && c->gameObject()->activeInHierarchy();
}

// Events are stored as seen from collider a; first set to false gives b's view. A destroyed self
// gets nothing, but a destroyed other is still reported as long as its reference is not null.
void DeliverSide(const ContactEvent& e, bool first, std::vector<Ref<Component>>& receivers) {
    Collider* self = (first ? e.a : e.b).get();
    Collider* other = (first ? e.b : e.a).get();
    Rigidbody* selfBody = (first ? e.bodyA : e.bodyB).get();
    Rigidbody* otherBody = (first ? e.bodyB : e.bodyA).get();
    if (!self || !other || self->IsDestroyed()) return;
    Receivers(*self, selfBody, receivers);
    using Type = ContactEvent::Type;
    bool trigger = e.type == Type::TriggerEnter || e.type == Type::TriggerStay || e.type == Type::TriggerExit;
    if (trigger) {
        for (auto& ref : receivers) {
            Component* c = ref.Alive();
            if (!CanReceive(c)) continue;
            if (e.type == Type::TriggerEnter) ComponentAccess::TriggerEnter(*c, other);
            else if (e.type == Type::TriggerStay) ComponentAccess::TriggerStay(*c, other);
            else ComponentAccess::TriggerExit(*c, other);
        }
        return;
    }
    Collision collision;
    collision.collider = other;
    collision.rigidbody = otherBody;
    collision.gameObject = other->gameObject();
    collision.transform = otherBody ? otherBody->transform() : other->transform();
    collision.contacts = e.contacts;
    collision.impulse = first ? e.impulse : -e.impulse;
    collision.relativeVelocity = first ? e.relativeVelocity : -e.relativeVelocity;
    // Works on the copied contacts, so the event keeps a's view. A normal of (0, 1, 0) for a
    // becomes (0, -1, 0) for b.
    if (!first)
        for (ContactPoint& p : collision.contacts) {
            p.normal = -p.normal;
            std::swap(p.thisCollider, p.otherCollider);
        }
    for (auto& ref : receivers) {
        Component* c = ref.Alive();
        if (!CanReceive(c)) continue;
        if (e.type == Type::CollisionEnter) ComponentAccess::CollisionEnter(*c, collision);
        else if (e.type == Type::CollisionStay) ComponentAccess::CollisionStay(*c, collision);
        else ComponentAccess::CollisionExit(*c, collision);
    }
}

}  // namespace

PhysicsSystem::PhysicsSystem() : impl(std::make_unique<Impl>()) {
    impl->settings.collides = DefaultCollisionMatrix();
}

PhysicsSystem::~PhysicsSystem() {
    // Otherwise Current could return a pointer to this system after it is gone.
    if (lastLookup.system == this) lastLookup = {};
    // Worlds detach their components before they go.
    impl->worlds.clear();
}

PhysicsSettings& PhysicsSystem::settings() { return impl->settings; }

PhysicsWorld& PhysicsSystem::WorldFor(Scene& scene) {
    if (PhysicsWorld* w = FindWorld(scene)) return *w;
    impl->worlds.emplace_back(&scene, std::make_unique<PhysicsWorld>(scene, impl->settings));
    return *impl->worlds.back().second;
}

PhysicsWorld* PhysicsSystem::FindWorld(const Scene& scene) const {
    for (auto& [s, w] : impl->worlds)
        if (s == &scene) return w.get();
    return nullptr;
}

void PhysicsSystem::SceneUnloading(Scene& scene) {
    auto it = std::find_if(impl->worlds.begin(), impl->worlds.end(), [&](auto& p) { return p.first == &scene; });
    if (it == impl->worlds.end()) return;
    // The world leaves the list but lives on in this local while its strays are taken. Erasing
    // first also matters because MoveStrays may add worlds, which would invalidate the iterator.
    std::unique_ptr<PhysicsWorld> world = std::move(it->second);
    impl->worlds.erase(it);
    MoveStrays(*world);
}

// Adds each stray to the world of the scene its object is in now, making that world if needed.
// Strays that are inactive or have no scene are dropped.
void PhysicsSystem::MoveStrays(PhysicsWorld& from) {
    for (Component* c : from.TakeStrays()) {
        GameObject* g = c->gameObject();
        if (!g || !g->scene() || !c->IsActiveAndEnabled()) continue;
        PhysicsWorld& to = WorldFor(*g->scene());
        if (auto* collider = dynamic_cast<Collider*>(c)) to.AddCollider(*collider);
        else if (auto* body = dynamic_cast<Rigidbody*>(c)) to.AddBody(*body);
        else if (auto* joint = dynamic_cast<Joint*>(c)) to.AddJoint(*joint);
    }
}

void PhysicsSystem::FixedStep(float dt) {
    // A callback that calls this again would clear the event list still being walked.
    if (impl->delivering) return;
    std::vector<ContactEvent>& events = impl->events;
    events.clear();
    // Worlds made during the callbacks wait for the next step.
    for (size_t i = 0; i < impl->worlds.size(); ++i) MoveStrays(*impl->worlds[i].second);
    // Counted after the strays have moved, so a world just made for them is stepped too.
    size_t count = impl->worlds.size();
    for (size_t i = 0; i < count; ++i) impl->worlds[i].second->Step(dt, events);
    impl->delivering = true;
    std::vector<Ref<Component>> receivers;
    for (const ContactEvent& e : events) {
        DeliverSide(e, true, receivers);
        DeliverSide(e, false, receivers);
    }
    impl->delivering = false;
    events.clear();
}

PhysicsSystem* PhysicsSystem::Current() {
    if (!Engine::HasCurrent()) return nullptr;
    const Engine* engine = &Engine::Current();
    if (lastLookup.engine == engine && lastLookup.system) return lastLookup.system;
    auto* system = dynamic_cast<PhysicsSystem*>(Engine::Current().FindSystem("physics"));
    // A failed search is not remembered, so a system installed later is still found.
    if (system) lastLookup = {engine, system};
    return system;
}

// Calling this again on the same engine changes nothing, so the existing worlds and settings are
// kept.
void InstallPhysics(Engine& engine) {
    if (dynamic_cast<PhysicsSystem*>(engine.FindSystem("physics"))) return;
    engine.AddSystem("physics", std::make_unique<PhysicsSystem>());
}

}  // namespace engine
