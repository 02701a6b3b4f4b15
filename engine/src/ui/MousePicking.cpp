/*
 * Finds the game object under a screen point by a physics raycast from the main camera, and
 * delivers a press or release to the components of a given object. The two functions share no
 * state.
 */
#include "ui/MousePicking.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "scene/ComponentAccess.h"

namespace engine::detail {

GameObject* PickObject(const Vector2& screenPoint) {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    float reach = camera->farClipPlane - camera->nearClipPlane;
    RaycastHit hit;
    // The negated test also refuses a NaN reach. A layer can be hit only when its bit is set in
    // both the camera's mask and the default raycast mask.
    if (!(reach > 0) || !Physics::Raycast(ray, hit, reach, camera->cullingMask.value & Physics::DefaultRaycastLayers))
        return nullptr;
    return hit.collider ? hit.collider->gameObject() : nullptr;
}

void SendMouseEvent(GameObject* target, bool down) {
    if (!Object::IsAlive(target)) return;
    // A handler may add, remove or destroy components: call over handles taken first.
    std::vector<Ref<Component>> receivers;
    for (auto& c : target->Components()) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
        // Looked up again on each turn, since an earlier handler may have destroyed or disabled
        // this component.
        Component* c = ref.Alive();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (down)
            ComponentAccess::MouseDown(*c);
        else
            ComponentAccess::MouseUp(*c);
    }
}

}  // namespace engine::detail
