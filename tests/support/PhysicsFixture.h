/*
 * Adds physics to the engine fixture and records the contacts that bodies report. A test builds
 * objects with the shape helpers, attaches a ContactRecorder through Record, steps frames, and
 * then queries the recorder with Count and Last. The six engine callbacks funnel into one private
 * method, which stores an entry and then passes it to the optional handler.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// Writes down every contact callback its object receives, in order.
class ContactRecorder : public engine::MonoBehaviour {
    VANTREL_TYPE(ContactRecorder, engine::MonoBehaviour)

    struct Entry {
        std::string kind;   ///< "TriggerEnter", "CollisionStay", ...
        std::string other;  ///< the other collider's object
        // Left default-constructed for trigger entries, whose callbacks bring only a collider.
        engine::Collision collision;
    };
    std::vector<Entry> entries;
    /// Called after recording, for handlers that act (destroy, disable...).
    std::function<void(const Entry&)> onEvent;

    // An empty `other` matches any object. After entering triggers A and B, Count("TriggerEnter")
    // is 2 and Count("TriggerEnter", "A") is 1.
    int Count(const std::string& kind, const std::string& other = {}) const {
        int n = 0;
        for (auto& e : entries)
            if (e.kind == kind && (other.empty() || e.other == other)) ++n;
        return n;
    }
    // Searches from the newest entry back and gives null if the kind was not recorded. The pointer
    // leads into `entries`, so a later contact may invalidate it; read it before stepping on.
    const Entry* Last(const std::string& kind) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }

private:
    void Record(const char* kind, engine::Collider* other, const engine::Collision* c) {
        // The name is copied as text, so an entry stays readable after the other object is
        // destroyed. "?" stands in when the collider or its object is null.
        Entry e{kind, other && other->gameObject() ? other->gameObject()->name : "?", c ? *c : engine::Collision()};
        entries.push_back(e);
        // The handler gets the local copy, not the stored element, so it may clear or grow
        // `entries` without losing its argument. The entry is already stored, so Count includes
        // it.
        if (onEvent) onEvent(e);
    }
    void OnTriggerEnter(engine::Collider* o) override { Record("TriggerEnter", o, nullptr); }
    void OnTriggerStay(engine::Collider* o) override { Record("TriggerStay", o, nullptr); }
    void OnTriggerExit(engine::Collider* o) override { Record("TriggerExit", o, nullptr); }
    void OnCollisionEnter(const engine::Collision& c) override { Record("CollisionEnter", c.collider, &c); }
    void OnCollisionStay(const engine::Collision& c) override { Record("CollisionStay", c.collider, &c); }
    void OnCollisionExit(const engine::Collision& c) override { Record("CollisionExit", c.collider, &c); }
};

/// A headless engine with physics and helpers that build simple bodies. Each frame is one fixed
/// step (0.02 s) unless a test says otherwise.
class PhysicsFixture : public EngineFixture {
protected:
    // The base constructor has already built the engine, so it can be dereferenced here.
    PhysicsFixture() {
        engine::RegisterPhysicsTypes(engine::TypeRegistry::Instance());
        engine::InstallPhysics(*engine);
    }

    // Without `body` the object gets a collider but no Rigidbody, as Floor relies on for its
    // static slab.
    engine::GameObject* Box(const std::string& name, const engine::Vector3& position,
                            const engine::Vector3& size = engine::Vector3::one(), bool body = false) {
        engine::GameObject* g = Make(name);
        g->transform()->SetPosition(position);
        g->AddComponent<engine::BoxCollider>()->SetSize(size);
        if (body) g->AddComponent<engine::Rigidbody>();
        return g;
    }
    engine::GameObject* Sphere(const std::string& name, const engine::Vector3& position, float radius = 0.5f,
                               bool body = false) {
        engine::GameObject* g = Make(name);
        g->transform()->SetPosition(position);
        g->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        if (body) g->AddComponent<engine::Rigidbody>();
        return g;
    }
    engine::GameObject* Capsule(const std::string& name, const engine::Vector3& position, float radius = 0.5f,
                                float height = 2.0f, bool body = false) {
        engine::GameObject* g = Make(name);
        g->transform()->SetPosition(position);
        auto* c = g->AddComponent<engine::CapsuleCollider>();
        c->SetRadius(radius);
        c->SetHeight(height);
        if (body) g->AddComponent<engine::Rigidbody>();
        return g;
    }
    /// A 40 x 1 x 40 static slab whose top is at y = 0.
    engine::GameObject* Floor(const std::string& name = "Floor") {
        // The centre at -0.5 plus half the height of 1 puts the top at 0, so a sphere of radius
        // 0.5 rests with its centre at y = 0.5.
        return Box(name, {0, -0.5f, 0}, {40, 1, 40});
    }
    static engine::Rigidbody* Body(engine::GameObject* g) { return g->GetComponent<engine::Rigidbody>(); }
    // Recording begins with this call, so attach it before the steps whose contacts matter.
    static ContactRecorder* Record(engine::GameObject* g) { return g->AddComponent<ContactRecorder>(); }
};

}  // namespace testing_support
