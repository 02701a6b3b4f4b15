#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

/// Damage along a short ray ahead, sent by an animation event (a melee swing): the object hit
/// gets the named message with the damage, sent upward from it.
class RayDamageSender : public engine::MonoBehaviour {
    VANTREL_TYPE(RayDamageSender, engine::MonoBehaviour)

    engine::LayerMask mask = engine::LayerMask(-1);
    /// Metres.
    float maxDistance = 2.1f;
    std::string methodName = "Damage";
    engine::Ref<engine::AudioClip> hitSound;

    void SendDamage(float damage);

    static void Describe(engine::TypeBuilder<RayDamageSender>& t);

private:
    LogOnce missing;
};

}  // namespace game
