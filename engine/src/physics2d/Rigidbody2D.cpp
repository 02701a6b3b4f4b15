/*
 * Forwards body settings, motion and forces to a live Box2D body, and keeps values for the time
 * when there is none. Simple settings reach the body at once, while mass and frozen rotation wait
 * for the next Sync. Angles are in degrees here and in radians inside Box2D. Non-finite input is
 * logged and ignored, leaving the old value in place.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/scene/Transform.h"
#include "physics2d/Physics2DInternal.h"

namespace engine {

namespace {
bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& type) {
    type.Field("bodyType", &Rigidbody2D::bodyTypeValue)
        .Field("mass", &Rigidbody2D::massValue)
        .Field("gravityScale", &Rigidbody2D::gravityScaleValue)
        .Field("drag", &Rigidbody2D::dragValue)
        .Field("angularDrag", &Rigidbody2D::angularDragValue)
        .Field("freezeRotation", &Rigidbody2D::freezeRotationValue);
}

Rigidbody2D::Rigidbody2D() : state(std::make_unique<Body2DState>()) {}

Rigidbody2D::~Rigidbody2D() {
    // False because the object tree may already be coming apart, so it must not be walked for
    // colliders.
    if (system) system->RemoveBody(this, false);
}

void Rigidbody2D::OnEnable() {
    system = Physics2DSystem::Find();
    if (!system) {
        Log::Error("Rigidbody2D on \"" + GetName() + "\": the 2D physics system is not installed", this);
        return;
    }
    system->AddBody(this);
}

void Rigidbody2D::OnDisable() {
    if (system) system->RemoveBody(this);
    // Later calls then skip Sync and work on the stored values alone.
    system = nullptr;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    if (bodyTypeValue == value) return;
    bodyTypeValue = value;
    if (b2Body* b = state->body) {
        b->SetType(ToB2(value));
        b->SetAwake(value != RigidbodyType2D::Static);
    }
    // Box2D recomputes mass from the fixtures when the type changes, so the configured mass has to
    // be applied again.
    state->massDirty = true;
}

void Rigidbody2D::SetMass(float value) {
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Error(
            "Rigidbody2D.mass on \"" + GetName() + "\" must be positive (got " + std::to_string(value) + ")",
            this);
        return;
    }
    massValue = value;
    state->massDirty = true;
}

void Rigidbody2D::SetGravityScale(float value) {
    if (!std::isfinite(value)) {
        Log::Error("Rigidbody2D.gravityScale on \"" + GetName() + "\" must be finite", this);
        return;
    }
    gravityScaleValue = value;
    if (b2Body* b = state->body) {
        b->SetGravityScale(value);
        // A sleeping body would not feel the new gravity until something else woke it.
        b->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float value) {
    // Zero is allowed and means no damping; the negated test also catches NaN.
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        Log::Error(
            "Rigidbody2D.drag on \"" + GetName() + "\" must be 0 or more (got " + std::to_string(value) + ")",
            this);
        return;
    }
    dragValue = value;
    if (b2Body* b = state->body) b->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDrag(float value) {
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        Log::Error("Rigidbody2D.angularDrag on \"" + GetName() + "\" must be 0 or more (got " +
                       std::to_string(value) + ")",
                   this);
        return;
    }
    angularDragValue = value;
    if (b2Body* b = state->body) b->SetAngularDamping(value);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    if (freezeRotationValue == value) return;
    freezeRotationValue = value;
    // Clears the kept spin, so it does not come back if the body is created after unfreezing.
    if (value) state->angularVelocity = 0.0f;
    state->massDirty = true;
}

Vector2 Rigidbody2D::velocity() const {
    // The live body is the authority, as the stored copy goes stale once a step has run.
    return state->body ? FromB2(state->body->GetLinearVelocity()) : state->velocity;
}

void Rigidbody2D::SetVelocity(const Vector2& value) {
    if (!Finite(value)) {
        Log::Error("Rigidbody2D.velocity on \"" + GetName() + "\" must be finite", this);
        return;
    }
    // Stored even without a body, since CreateBody starts from this value.
    state->velocity = value;
    if (b2Body* b = state->body) b->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
    return state->body ? state->body->GetAngularVelocity() * Mathf::Rad2Deg : state->angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Log::Error("Rigidbody2D.angularVelocity on \"" + GetName() + "\" must be finite", this);
        return;
    }
    // A frozen body ignores the call without an error.
    if (freezeRotationValue) return;
    state->angularVelocity = degreesPerSecond;
    if (b2Body* b = state->body) b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

float Rigidbody2D::rotation() const {
    // Box2D does not wrap angles, so one and a half turns can read as 540.
    if (state->body) return state->body->GetAngle() * Mathf::Rad2Deg;
    return transform() ? transform()->eulerAngles().z : 0.0f;
}

Vector2 Rigidbody2D::position() const {
    if (state->body) return FromB2(state->body->GetPosition());
    return transform() ? Vector2(transform()->position()) : Vector2::zero();
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::Error("Rigidbody2D.rotation on \"" + GetName() + "\" must be finite", this);
        return;
    }
    if (b2Body* b = state->body) b->SetTransform(b->GetPosition(), degrees * Mathf::Deg2Rad);
    if (Transform* t = transform()) {
        Vector3 e = t->eulerAngles();
        t->SetRotation(Quaternion::Euler(e.x, e.y, degrees));
        // Body and transform now agree. Recording the version keeps the next Sync from treating
        // this as an outside move.
        state->writtenVersion = t->Version();
    }
}

void Rigidbody2D::SetPosition(const Vector2& value) {
    if (!Finite(value)) {
        Log::Error("Rigidbody2D.position on \"" + GetName() + "\" must be finite", this);
        return;
    }
    if (b2Body* b = state->body) {
        b->SetTransform(ToB2(value), b->GetAngle());
        // Setting the transform does not wake a body, and one asleep in mid-air would hang there.
        b->SetAwake(true);
    }
    if (Transform* t = transform()) {
        // Keeps the depth, which the 2D simulation does not use.
        t->SetPosition(Vector3(value.x, value.y, t->position().z));
        state->writtenVersion = t->Version();
    }
}

void Rigidbody2D::MovePosition(const Vector2& target) {
    if (!Finite(target)) {
        Log::Error("Rigidbody2D.MovePosition on \"" + GetName() + "\" needs a finite point", this);
        return;
    }
    // Only kinematic bodies travel to the target during a step; the others jump there at once.
    if (bodyTypeValue != RigidbodyType2D::Kinematic) {
        SetPosition(target);
        return;
    }
    // Waits for the next FixedStep. A second call before then replaces the target.
    state->hasMoveTarget = true;
    state->moveTarget = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::Error("Rigidbody2D.MoveRotation on \"" + GetName() + "\" needs a finite angle", this);
        return;
    }
    if (bodyTypeValue != RigidbodyType2D::Kinematic) {
        SetRotation(degrees);
        return;
    }
    // Held apart from the position target, so either can be given alone or both together.
    state->hasMoveRotation = true;
    state->moveRotation = degrees;
}

float Rigidbody2D::inertia() const {
    if (!state->body) return 0.0f;
    b2MassData md;
    state->body->GetMassData(&md);
    // Box2D reports inertia about the body's origin; this shifts it to the center of mass. With I
    // = 5, mass 2 and center (1, 0), the result is 5 - 2 * 1 = 3.
    return md.I - md.mass * b2Dot(md.center, md.center);
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (!Finite(force)) {
        Log::Error("Rigidbody2D.AddForce on \"" + GetName() + "\" needs a finite force", this);
        return;
    }
    // Brings in pending mass and collider changes, so the push acts on current values.
    if (system) system->Sync();
    b2Body* b = state->body;
    if (!b) return;
    // An impulse changes velocity at once: 6 on a mass of 2 adds 3. A force builds up over the
    // step: 10 on the same mass for 0.02 s adds 0.1.
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& worldPoint, ForceMode2D mode) {
    if (!Finite(force) || !Finite(worldPoint)) {
        Log::Error("Rigidbody2D.AddForceAtPosition on \"" + GetName() + "\" needs a finite force and point",
                   this);
        return;
    }
    // The center of mass depends on the colliders, and the lever arm is measured from it, so they
    // must be current. A push off center also adds spin.
    if (system) system->Sync();
    b2Body* b = state->body;
    if (!b) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque)) {
        Log::Error("Rigidbody2D.AddTorque on \"" + GetName() + "\" needs a finite torque", this);
        return;
    }
    // Inertia comes from the colliders: bring them in first.
    if (system) system->Sync();
    b2Body* b = state->body;
    // Tested after Sync, which may only just have created the body.
    if (!b || freezeRotationValue) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyAngularImpulse(torque, true);
    else
        b->ApplyTorque(torque, true);
}

// Without a live body the answer is false, not asleep.
bool Rigidbody2D::IsSleeping() const { return state->body ? !state->body->IsAwake() : false; }

void Rigidbody2D::WakeUp() {
    if (state->body) state->body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D also zeroes the velocities and drops pending forces when a body is put to sleep.
    if (state->body) state->body->SetAwake(false);
}

}  // namespace engine
