#pragma once
#include "game/devtools/proxies/RigidbodyProxy.h"

namespace game {

/// Writing a rigid-body proxy into a body, and comparing two bodies' settings.
class RigidbodyExtension {
public:
    static void Set(engine::Rigidbody& body, const RigidbodyProxy& proxy) { proxy.Paste(body); }
    static bool Matches(const engine::Rigidbody& subject, const engine::Rigidbody* target) {
        return target && subject.mass() == target->mass() && subject.drag() == target->drag() &&
               subject.angularDrag() == target->angularDrag() &&
               subject.useGravity() == target->useGravity() && subject.isKinematic() == target->isKinematic();
    }
};

}  // namespace game
