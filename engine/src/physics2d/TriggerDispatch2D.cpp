/*
 * Gathers the components of a collider's object, plus those of its rigidbody's object when that is
 * a different one, and calls the enter or exit handler on each. Every receiver is held through a
 * Ref and looked up again just before its call.
 */
#include "physics2d/TriggerDispatch2D.h"

#include <vector>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "scene/ComponentAccess.h"

namespace engine {


void TriggerDispatch2D::Send(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter) {
    Collider2D* me = self.Alive();
    Collider2D* them = enter ? other.Alive() : other.get();
    if (!me || !them) return;
    std::vector<GameObject*> objects{me->gameObject()};
    if (Rigidbody2D* rb = me->attachedRigidbody())
        if (rb->gameObject() != me->gameObject()) objects.push_back(rb->gameObject());
    // Trigger messages reach disabled behaviours too, so a trigger can switch one on.
    std::vector<Ref<Component>> receivers;
    // Handlers may add or remove components, so the calls below walk this copy.
    for (GameObject* g : objects)
        if (g)
            for (auto& c : g->Components()) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
        if (!self || (enter && !other) || !other.get()) return;
        Component* c = ref.Alive();
        if (!c) continue;
        if (enter) ComponentAccess::TriggerEnter2D(*c, them);
        else ComponentAccess::TriggerExit2D(*c, them);
    }
}

}  // namespace engine
