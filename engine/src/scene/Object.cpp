/*
 * Gives engine objects their identity and lifetime: a unique instance id, a shared control block
 * that records destruction, and registration with the current engine. The static destroy calls
 * leave the work to the engine and do nothing without one.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
int nextInstanceId = 0;
}

std::string ContextNameForLog(const Object* context) { return context ? context->GetName() : std::string(); }

// The counter is raised before use, so the first object gets 1 and 0 is not handed out.
Object::Object() : control(std::make_shared<ObjectControl>()), instanceId(++nextInstanceId) {
    control->object = this;
    if (Engine::HasCurrent()) Engine::Current().TrackInstance(this);
}

Object::~Object() {
    // The control block is shared and can outlive the object, so its holders read the end here
    // instead of following a dead pointer.
    control->destroyed = true;
    control->released = true;
    control->object = nullptr;
    if (Engine::HasCurrent()) Engine::Current().UntrackInstance(this);
}

void Object::Destroy(Object* object, float delay) {
    if (!object || object->IsDestroyed() || !Engine::HasCurrent()) return;
    Engine::Current().MarkDestroyed(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    // Unlike Destroy, an object already marked destroyed is still passed on.
    if (!object || !Engine::HasCurrent()) return;
    Engine::Current().DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!IsAlive(object) || !Engine::HasCurrent()) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (go) Engine::Current().KeepAcrossLoads(go);
}

}  // namespace engine
