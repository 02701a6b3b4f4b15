/*
 * Holds the touch controls' registry, separate from CrossPlatformInput's.
 */
#include "platform/touch/TouchControls.h"

namespace platform {

VirtualInputRegistry& TouchControls::Registry() {
    static VirtualInputRegistry registry;
    return registry;
}

}  // namespace platform
