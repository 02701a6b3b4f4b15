#include "physics2d/TriggerDispatch2D.h"

#include <vector>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Component's callbacks are private and its friend ComponentAccess (src/physics/ComponentCalls.h)
// has no 2D pair yet; a second definition of it would break the one-definition rule. Explicit
// instantiation may name private members, which hands us the two member pointers legally. Replace
// with ComponentAccess once it carries the 2D pair.
using TriggerCallback2D = void (Component::*)(Collider2D*);
TriggerCallback2D EnterCallback();
TriggerCallback2D ExitCallback();
template <TriggerCallback2D Enter, TriggerCallback2D Exit>
struct TriggerCallbacks2D {
    friend TriggerCallback2D EnterCallback() { return Enter; }
    friend TriggerCallback2D ExitCallback() { return Exit; }
};
template struct TriggerCallbacks2D<&Component::OnTriggerEnter2D, &Component::OnTriggerExit2D>;

}  // namespace

void TriggerDispatch2D::Send(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter) {
    Collider2D* me = self.Alive();
    Collider2D* them = enter ? other.Alive() : other.get();
    if (!me || !them) return;
    std::vector<GameObject*> objects{me->gameObject()};
    if (Rigidbody2D* rb = me->attachedRigidbody())
        if (rb->gameObject() != me->gameObject()) objects.push_back(rb->gameObject());
    // Trigger messages reach disabled behaviours too, so a trigger can switch one on.
    std::vector<Ref<Component>> receivers;
    for (GameObject* g : objects)
        if (g)
            for (auto& c : g->Components()) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
        if (!self || (enter && !other) || !other.get()) return;
        Component* c = ref.Alive();
        if (!c) continue;
        (c->*(enter ? EnterCallback() : ExitCallback()))(them);
    }
}

}  // namespace engine
