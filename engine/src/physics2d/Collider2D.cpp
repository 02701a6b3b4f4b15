/*
 * Holds what all collider kinds share: trigger flag, offset, and membership in the physics system
 * between enable and disable. Setters only mark the state dirty, and the system rebuilds the
 * fixtures at its next Sync.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/Log.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "physics2d/Physics2DInternal.h"

namespace engine {

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
    type.Field("isTrigger", &Collider2D::trigger).Field("offset", &Collider2D::offsetValue);
}

Collider2D::Collider2D() : state(std::make_unique<Collider2DState>()) {}

Collider2D::~Collider2D() {
    if (system) system->RemoveCollider(this);
}

void Collider2D::SetIsTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    ShapeChanged();
}

void Collider2D::SetOffset(const Vector2& value) {
    offsetValue = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged() { state->dirty = true; }

// The search starts at the collider's own object and goes up, so the nearest body wins.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const GameObject* g = gameObject(); g; g = g->ParentObject())
        if (auto* body = g->GetComponent<Rigidbody2D>()) return body;
    return nullptr;
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    if (!system) return false;
    // Pending moves and shape edits must reach Box2D before its fixtures are tested.
    system->Sync();
    for (b2Fixture* f : state->fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

void Collider2D::OnEnable() {
    system = Physics2DSystem::Find();
    if (!system) {
        Log::Error("Collider2D on \"" + GetName() + "\": the 2D physics system is not installed", this);
        return;
    }
    system->AddCollider(this);
}

void Collider2D::OnDisable() {
    if (system) system->RemoveCollider(this);
    // Cleared so the destructor does not ask for removal a second time.
    system = nullptr;
}

}  // namespace engine
