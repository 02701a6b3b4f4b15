/*
 * Registers the two touch components with the type registry the caller passes in.
 */
#include "platform/touch/TouchTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "platform/touch/TouchButton.h"
#include "platform/touch/TouchZone.h"

namespace platform {

void RegisterTouchTypes(engine::TypeRegistry& registry) {
    registry.Register<TouchButton>();
    registry.Register<TouchZone>();
}

}  // namespace platform
