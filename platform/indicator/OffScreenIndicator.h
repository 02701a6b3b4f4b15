#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace engine {
class TypeRegistry;
}

namespace platform {

/// Stand-in for the off-screen target-arrow package: it keeps the targets it marks; nothing is
/// drawn headless.
class OffScreenIndicator : public engine::MonoBehaviour {
    VANTREL_TYPE(OffScreenIndicator, engine::MonoBehaviour)

    void AddIndicator(engine::Transform* target);
    /// Removes the marker of `target` (nothing when it has none).
    void RemoveIndicator(engine::Transform* target);
    bool HasIndicator(const engine::Transform* target) const;
    int removed = 0;

    static void Describe(engine::TypeBuilder<OffScreenIndicator>&) {}

private:
    std::vector<engine::Ref<engine::Transform>> targets;
};

void RegisterIndicatorTypes(engine::TypeRegistry& registry);

}  // namespace platform
