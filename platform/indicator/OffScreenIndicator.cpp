/*
 * Keeps a list of marked targets without duplicates, through references that notice when a target
 * has died.
 */
#include "platform/indicator/OffScreenIndicator.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

namespace platform {

void OffScreenIndicator::AddIndicator(engine::Transform* target) {
    if (target && !HasIndicator(target)) targets.emplace_back(target);
}

void OffScreenIndicator::RemoveIndicator(engine::Transform* target) {
    ++removed;
    // Dead references are swept out here as well; until such a call they stay in the list.
    std::erase_if(targets, [&](const engine::Ref<engine::Transform>& t) { return !t.Alive() || t == target; });
}

bool OffScreenIndicator::HasIndicator(const engine::Transform* target) const {
    return std::any_of(targets.begin(), targets.end(),
                       [&](const engine::Ref<engine::Transform>& t) { return t.Alive() && t.Alive() == target; });
}

void RegisterIndicatorTypes(engine::TypeRegistry& registry) { registry.Register<OffScreenIndicator>(); }

}  // namespace platform
