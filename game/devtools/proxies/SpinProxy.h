#pragma once
#include "game/core/Spin.h"
#include "game/devtools/ProxyOf.h"

namespace game {

/// How fast a pickup turns (degrees per second).
class SpinProxy : public ProxyOf<SpinProxy, Spin> {
public:
    static constexpr const char* kClassName = "SpinProxy";

    float speed = 0.0f;

    static auto Fields() { return std::make_tuple(std::pair{"speed", &SpinProxy::speed}); }
    void Capture(Spin& c) { speed = c.speed; }
    void Paste(Spin& c) const { c.speed = speed; }
};

}  // namespace game
