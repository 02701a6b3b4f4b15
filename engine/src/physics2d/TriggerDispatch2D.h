#pragma once
#include "engine/core/Ref.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

/// Delivers 2D trigger callbacks to the components of a collider's object (and of its body's object).
struct TriggerDispatch2D {
    /// Tells `self`'s side about `other`. Destroyed colliders get nothing; an exit still reaches the
    /// live side when the other collider was destroyed this frame. Liveness is re-checked after every
    /// handler, since a handler may destroy either side.
    static void Send(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter);
};

}  // namespace engine
