/*
 * Holds five physics settings of a rigid body as plain values, set by hand, by the five-value
 * constructor or from a live body, and writes them back through the body's setters.
 * RigidbodyExtension::Set applies a proxy by calling Paste. Position and velocity are not
 * recorded.
 */
#pragma once
#include "engine/physics/Rigidbody.h"
#include "game/devtools/ProxyOf.h"

namespace game {

/// A rigid body's mass, drags and switches. The capture never makes one: rigid bodies are recorded
/// by name only.
class RigidbodyProxy : public ProxyOf<RigidbodyProxy, engine::Rigidbody> {
public:
    static constexpr const char* kClassName = "RigidbodyProxy";

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool gravity = true;
    bool isKinematic = false;

    RigidbodyProxy() = default;
    // Three floats and then two bools sit side by side, so arguments passed in the wrong order
    // still compile; the order is mass, drag, angular drag, gravity, kinematic.
    RigidbodyProxy(float m, float d, float ad, bool g, bool k)
        : mass(m), drag(d), angularDrag(ad), gravity(g), isKinematic(k) {}
    // Explicit, so a body is not silently converted to a proxy. The member defaults are set first
    // and Capture then replaces all five.
    explicit RigidbodyProxy(engine::Rigidbody& body) { Capture(body); }

    static auto Fields() {
        return std::make_tuple(std::pair{"mass", &RigidbodyProxy::mass},
                               std::pair{"drag", &RigidbodyProxy::drag},
                               std::pair{"angularDrag", &RigidbodyProxy::angularDrag},
                               std::pair{"gravity", &RigidbodyProxy::gravity},
                               std::pair{"isKinematic", &RigidbodyProxy::isKinematic});
    }
    void Capture(engine::Rigidbody& c) {
        mass = c.mass();
        drag = c.drag();
        angularDrag = c.angularDrag();
        gravity = c.useGravity();
        isKinematic = c.isKinematic();
    }
    void Paste(engine::Rigidbody& c) const {
        c.SetMass(mass);
        c.SetDrag(drag);
        c.SetAngularDrag(angularDrag);
        c.SetUseGravity(gravity);
        c.SetIsKinematic(isKinematic);
    }
    std::string ToString() const override {
        return engine::Fmt::Format(
            "[RigidbodyProxy] Mass: {0}, Drag: {1}, angularDrag: {2}, gravity: {3}, isKinematic: {4}", mass,
            drag, angularDrag, gravity, isKinematic);
    }
};

}  // namespace game
