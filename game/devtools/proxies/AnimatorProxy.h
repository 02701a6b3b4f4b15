#pragma once
#include "engine/anim/Animator.h"
#include "game/devtools/ProxyOf.h"

namespace game {

/// An animator's body position.
class AnimatorProxy : public ProxyOf<AnimatorProxy, engine::Animator> {
public:
    static constexpr const char* kClassName = "AnimatorProxy";

    engine::Vector3 bodyPosition = engine::Vector3::zero();

    static auto Fields() { return std::make_tuple(std::pair{"bodyPosition", &AnimatorProxy::bodyPosition}); }
    void Capture(engine::Animator& c) { bodyPosition = c.bodyPosition(); }
    void Paste(engine::Animator& c) const { c.SetBodyPosition(bodyPosition); }
};

}  // namespace game
