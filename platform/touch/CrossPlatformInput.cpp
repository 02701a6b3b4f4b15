/*
 * Holds this layer's own registry, built on first use.
 */
#include "platform/touch/CrossPlatformInput.h"

namespace platform {

VirtualInputRegistry& CrossPlatformInput::Registry() {
    static VirtualInputRegistry registry;
    return registry;
}

}  // namespace platform
