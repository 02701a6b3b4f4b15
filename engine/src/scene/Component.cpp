/*
 * Answers a component's questions about its game object and passes messages on to it, with an
 * empty or neutral result while it has no owner. The two visiting walks go down or up the
 * hierarchy and hand over components not yet destroyed until the visitor returns false. Switching
 * a behaviour on or off stores a flag here and leaves the resulting callbacks to the engine.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

const std::string& Component::GetName() const {
    // Static because a reference is returned, which must outlive the call when there is no owner.
    static const std::string none;
    return owner ? owner->name : none;
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return owner ? owner->tag : untagged;
}

bool Component::CompareTag(const std::string& t) const { return tag() == t; }

bool Component::IsActiveAndEnabled() const {
    return !IsDestroyed() && IsEnabledFlag() && owner && owner->activeInHierarchy();
}

void Component::SendMessage(const std::string& method, const Value& arg, bool requireReceiver) {
    if (owner) owner->SendMessage(method, arg, requireReceiver);
}
void Component::SendMessageUpwards(const std::string& method, const Value& arg, bool requireReceiver) {
    if (owner) owner->SendMessageUpwards(method, arg, requireReceiver);
}
void Component::BroadcastMessage(const std::string& method, const Value& arg, bool requireReceiver) {
    if (owner) owner->BroadcastMessage(method, arg, requireReceiver);
}

Component* Component::FindComponent(const TypeInfo& type) const {
    return owner ? owner->FindComponent(type) : nullptr;
}

const std::vector<std::unique_ptr<Component>>& Component::OwnerComponents() const {
    static const std::vector<std::unique_ptr<Component>> none;
    return owner ? owner->Components() : none;
}

void Component::VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    if (!owner) return;
    bool going = true;
    auto each = [&](const GameObject* g) {
        for (auto& c : g->Components())
            if (!c->IsDestroyed() && !(going = visit(c.get()))) return false;
        return true;
    };
    // The full ancestor check is needed once, at the start. Below it each object is reached only
    // through active parents, so its own activeSelf settles the matter.
    if (!includeInactive && !owner->activeInHierarchy()) return;
    std::vector<const GameObject*> stack{owner};
    while (!stack.empty() && going) {
        const GameObject* g = stack.back();
        stack.pop_back();
        if (!each(g)) return;
        auto& ch = g->transform()->Children();
        // Pushed in reverse so that the stack yields the first child first: for children A, B it
        // pushes B, A and visits A's subtree before B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) {
            GameObject* child = (*it)->gameObject();
            if (child->IsDestroyed() || (!includeInactive && !child->activeSelf())) continue;
            stack.push_back(child);
        }
    }
}

// Starts at the component's own object and includes inactive ones.
void Component::VisitComponentsInParents(const std::function<bool(Component*)>& visit) const {
    for (const GameObject* g = owner; g; g = g->ParentObject())
        for (auto& c : g->Components())
            if (!c->IsDestroyed() && !visit(c.get())) return;
}

void Behaviour::SetEnabled(bool value) {
    if (enabledFlag == value) return;
    enabledFlag = value;
    if (Engine::HasCurrent() && gameObject()) Engine::Current().RefreshEnabled(this);
}

}  // namespace engine
