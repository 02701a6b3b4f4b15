/*
 * Ties collider components to their native counterparts in a physics world and answers queries
 * against a single collider. Enabling a collider registers it with the world of its scene;
 * disabling, destroying or deleting it takes it out again through Detach. While registered,
 * property changes only mark the native as out of date, and the queries bring the world's
 * structure up to date before reading it. The material's JSON conversion lives here too, as does
 * the world lookup that joints share.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "physics/BulletMath.h"
#include "physics/PhysicsLookup.h"
#include "physics/ShapeQueries.h"

namespace engine {

// Returns null when the component has no object, scene or current engine, which callers treat as
// nothing to register with. A missing physics system is logged once per engine: the static
// remembers the last engine warned about, so repeated calls stay quiet until another one becomes
// current.
PhysicsWorld* WorldOf(const Component& component) {
    GameObject* go = component.gameObject();
    if (!go || !go->scene() || !Engine::HasCurrent()) return nullptr;
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) {
        static const Engine* warned = nullptr;
        if (warned != &Engine::Current()) {
            warned = &Engine::Current();
            Log::Error("Physics components on '" + go->name +
                           "' do nothing: no physics system is installed in this engine (call InstallPhysics)",
                       &component);
        }
        return nullptr;
    }
    return &system->WorldFor(*go->scene());
}

void to_json(nlohmann::json& j, const PhysicMaterial& m) {
    j = nlohmann::json{{"dynamicFriction", m.dynamicFriction},
                       {"staticFriction", m.staticFriction},
                       {"bounciness", m.bounciness},
                       {"frictionCombine", std::string(EnumToName(m.frictionCombine))},
                       {"bounceCombine", std::string(EnumToName(m.bounceCombine))}};
}

// A missing key leaves the member as it was, so partial objects override only what they name. A
// value of the wrong type throws.
void from_json(const nlohmann::json& j, PhysicMaterial& m) {
    if (!j.is_object()) throw std::runtime_error("expected a physic material object");
    auto number = [&](const char* key, float& out) {
        if (!j.contains(key)) return;
        if (!j[key].is_number()) throw std::runtime_error(std::string(key) + " must be a number");
        out = j[key].get<float>();
    };
    auto combine = [&](const char* key, PhysicMaterialCombine& out) {
        if (!j.contains(key)) return;
        const auto& v = j[key];
        // Combine modes may be given as the numbers 0 to 3 or by name; to_json writes the name.
        if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= 3) {
            out = static_cast<PhysicMaterialCombine>(v.get<int>());
            return;
        }
        auto named = v.is_string() ? EnumFromName<PhysicMaterialCombine>(v.get<std::string>()) : std::nullopt;
        if (!named) throw std::runtime_error(std::string(key) + " must be Average, Multiply, Minimum or Maximum");
        out = *named;
    };
    number("dynamicFriction", m.dynamicFriction);
    number("staticFriction", m.staticFriction);
    number("bounciness", m.bounciness);
    combine("frictionCombine", m.frictionCombine);
    combine("bounceCombine", m.bounceCombine);
}

Collider::~Collider() { Detach(); }

void Collider::OnEnable() {
    // Keeps a collider that is already registered from being added twice.
    if (native) return;
    if (PhysicsWorld* w = WorldOf(*this)) w->AddCollider(*this);
}

void Collider::OnDisable() { Detach(); }
void Collider::OnDestroy() { Detach(); }

// Runs from disable, destroy and the destructor, so it must be harmless when repeated; clearing
// native makes later calls do nothing.
void Collider::Detach() {
    if (native) native->world->RemoveCollider(*native);
    native = nullptr;
}

void Collider::SetIsTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    if (native) native->world->InvalidateCollider(*native, false);
}

void Collider::SetSharedMaterial(const PhysicMaterial& value) {
    if (materialValue == value) return;
    materialValue = value;
    if (native) native->world->InvalidateCollider(*native, false);
}

// Passes true where the trigger and material setters pass false, because here the geometry itself
// has changed.
void Collider::ShapeChanged() {
    if (native) native->world->InvalidateCollider(*native, true);
}

Vector3 Collider::LocalToWorld(const Vector3& local) const {
    const Transform* tf = transform();
    return tf ? tf->TransformPoint(local) : local;
}

Rigidbody* Collider::attachedRigidbody() const {
    if (shapeType() == ColliderShape::Controller) return nullptr;
    // A placed native knows its body, and a null body there means the collider has none.
    if (native && native->placed) return native->body ? native->body->rb : nullptr;
    // Not placed yet: the body it will join.
    for (GameObject* g = gameObject(); g; g = g->ParentObject())
        if (Rigidbody* rb = g->GetComponent<Rigidbody>(); rb && g->activeInHierarchy()) return rb;
    return nullptr;
}

// Tests this collider alone and leaves hitInfo untouched on a miss. Layers and the trigger setting
// play no part.
bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    if (!native || IsDestroyed()) return false;
    PhysicsWorld& w = *native->world;
    w.SyncStructure();
    // Native is tested again because the sync above may change the registration. Writing the
    // distance test as a negation also turns away NaN.
    if (!native || !native->hasGeometry || !(maxDistance > 0)) return false;
    float mag = ray.direction.magnitude();
    if (mag < 1e-12f) return false;
    QueryHit h;
    // A unit direction keeps maxDistance and the reported distance in world units: (0, 0, 2) with
    // a limit of 5 still reaches 5 units, not 10.
    btVector3 dir = ToBt(ray.direction) / mag;
    if (!shapes::RayCollider(*native, w.ColliderFrame(*native), ToBt(ray.origin), dir, std::min(maxDistance, 1e6f),
                             w.settings().queriesHitBackfaces, h))
        return false;
    hitInfo = RaycastHit();
    hitInfo.point = FromBt(h.point);
    hitInfo.normal = FromBt(h.normal);
    hitInfo.distance = h.distance;
    hitInfo.collider = const_cast<Collider*>(this);
    hitInfo.rigidbody = attachedRigidbody();
    // The hit names the body's transform when there is one, which may belong to a parent of this
    // collider's object.
    hitInfo.transform = hitInfo.rigidbody ? hitInfo.rigidbody->transform() : transform();
    hitInfo.triangleIndex = h.triangle;
    return true;
}

// Falls back to the given position when the collider is not registered or its shape is not
// supported; only the latter is logged.
Vector3 Collider::ClosestPoint(const Vector3& position) const {
    if (!native || IsDestroyed()) return position;
    PhysicsWorld& w = *native->world;
    w.SyncStructure();
    if (!native) return position;
    btVector3 out;
    if (!shapes::ClosestPoint(*native, w.ColliderFrame(*native), ToBt(position), out)) {
        Log::Error("ClosestPoint works on box, sphere, capsule and convex mesh colliders only ('" + GetName() + "')",
                   this);
        return position;
    }
    return FromBt(out);
}

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::trigger).Field("material", &Collider::materialValue);
}

}  // namespace engine
