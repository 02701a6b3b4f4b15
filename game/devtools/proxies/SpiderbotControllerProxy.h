/*
 * Copies one controller switch, minimalCalls, into a record and back.
 */
#pragma once
#include "game/devtools/ProxyOf.h"
#include "game/enemies/spider/SpiderbotController.h"

namespace game {

/// The spider-bot controller's call-saving switch.
class SpiderbotControllerProxy : public ProxyOf<SpiderbotControllerProxy, SpiderbotController> {
public:
    static constexpr const char* kClassName = "SpiderbotControllerProxy";

    bool minimalCalls = false;

    static auto Fields() {
        return std::make_tuple(std::pair{"minimalCalls", &SpiderbotControllerProxy::minimalCalls});
    }
    void Capture(SpiderbotController& c) { minimalCalls = c.minimalCalls; }
    // Written whether true or false, so a proxy holding false turns the switch off on a controller
    // that had it on.
    void Paste(SpiderbotController& c) const { c.minimalCalls = minimalCalls; }
};

}  // namespace game
