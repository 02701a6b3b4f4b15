#pragma once
#include "engine/scene/Transform.h"
#include "game/devtools/proxies/TransformProxy.h"

namespace game {

/// Applying a transform proxy as local values, and comparing two transforms' local values.
class TransformExtension {
public:
    /// Local position, rotation and scale from the proxy, then under `parent` keeping the world
    /// placement. A proxy holds world values, so for a child object this lands elsewhere.
    static void Set(engine::Transform& transform, const TransformProxy& proxy, engine::Transform* parent) {
        transform.SetLocalPosition(proxy.position);
        transform.SetLocalRotation(proxy.rotation);
        transform.SetLocalScale(proxy.scale);
        transform.SetParent(parent, true);
    }
    static bool Matches(const engine::Transform& subject, const engine::Transform* target) {
        return target && subject.localPosition() == target->localPosition() &&
               subject.localRotation() == target->localRotation() &&
               subject.localScale() == target->localScale();
    }
};

}  // namespace game
