/*
 * Schedules the object's destruction as soon as it awakes.
 */
#include "game/core/TimedObjectDestructor.h"

#include "engine/scene/GameObject.h"

namespace game {

void TimedObjectDestructor::Awake() { Invoke("DestroyNow", timeOut); }

void TimedObjectDestructor::DestroyNow() {
    // Children must be detached first, or they would be destroyed with the parent.
    if (detachChildren) transform()->DetachChildren();
    engine::Object::Destroy(gameObject());
}

}  // namespace game
