#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

const std::string& Component::GetName() const {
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

void Behaviour::SetEnabled(bool value) {
    if (enabledFlag == value) return;
    enabledFlag = value;
    if (Engine::HasCurrent() && gameObject()) Engine::Current().RefreshEnabled(this);
}

}  // namespace engine
