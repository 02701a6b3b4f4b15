/*
 * Lets engine code deliver trigger, collision, controller and mouse events to a component whose
 * handlers are not open to it, each through a static call that forwards its argument unchanged.
 */
#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// The engine's door to the private callbacks of components (friend of Component).
struct ComponentAccess {
    // No forwarder tests whether the component is destroyed, enabled or active; the caller has to
    // decide that before it calls.
    static void TriggerEnter(Component& c, Collider* other) { c.OnTriggerEnter(other); }
    static void TriggerStay(Component& c, Collider* other) { c.OnTriggerStay(other); }
    static void TriggerExit(Component& c, Collider* other) { c.OnTriggerExit(other); }
    static void CollisionEnter(Component& c, const Collision& collision) { c.OnCollisionEnter(collision); }
    static void CollisionStay(Component& c, const Collision& collision) { c.OnCollisionStay(collision); }
    static void CollisionExit(Component& c, const Collision& collision) { c.OnCollisionExit(collision); }
    static void ControllerHit(Component& c, const engine::ControllerColliderHit& hit) {
        c.OnControllerColliderHit(hit);
    }
    static void TriggerEnter2D(Component& c, Collider2D* other) { c.OnTriggerEnter2D(other); }
    static void TriggerExit2D(Component& c, Collider2D* other) { c.OnTriggerExit2D(other); }
    static void MouseDown(Component& c) { c.OnMouseDown(); }
    static void MouseUp(Component& c) { c.OnMouseUp(); }
};

}  // namespace engine
