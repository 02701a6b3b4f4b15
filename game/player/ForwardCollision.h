#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/scene/Transform.h"
#include "game/player/PlayerLayers.h"

namespace game {

class Joystick;

/// The walker's wall and step probe along the stick's direction. A half-pushed stick probes half
/// as far; a centred stick probes nothing.
class ForwardCollision {
public:
    bool wall = false;
    bool step = false;
    float capsuleStartHeight = 0.0f;
    engine::Vector3 direction;
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<engine::Transform> transform;
    engine::Ref<Joystick> joystick;
    /// Height of the wall probe above the position.
    float wallHeight = 1.0f;
    /// Length of the wall probe per unit of stick.
    float wallDistance = 1.0f;
    /// Depth of the step probe at full capsule height.
    float stepHeight = 1.0f;
    /// Distance of the step probe ahead per unit of stick.
    float stepDistance = 0.5f;
    float stepOffset = 0.05f;
    engine::LayerMask layerMask = engine::LayerMask(kPlayerProbeMask);
    engine::Vector3 wallLineStart, wallLineEnd, stepLineStart, stepLineEnd;

    bool Wall() const { return wall; }
    bool Step() const { return step; }
    float vertical() const;
    float horizontal() const;
    /// (horizontal, 0, vertical).
    engine::Vector3 Axis() const { return {horizontal(), 0.0f, vertical()}; }
    float capsuleHeightNormalize() const;
    engine::Vector3 position() const;

    /// Once by the walker before its first frame.
    void Set(engine::Transform* owner, engine::CapsuleCollider* collider);
    /// Every frame by the walker.
    void Update();
};

void to_json(nlohmann::json& j, const ForwardCollision& f);
void from_json(const nlohmann::json& j, ForwardCollision& f);

}  // namespace game
