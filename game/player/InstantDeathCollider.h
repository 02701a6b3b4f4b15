#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A volume nothing survives: the player falling in takes more than his maximum health (which
/// opens the save-me offer); anything else is destroyed with its body. No part of the player is
/// ever destroyed by it.
class InstantDeathCollider : public engine::MonoBehaviour {
    VANTREL_TYPE(InstantDeathCollider, engine::MonoBehaviour)

private:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
