#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class NewRadarScript;

/// Adapts the HUD radar's range to the screen width once (414 pixels leave it as it is).
class RadarScalingScript : public engine::MonoBehaviour {
    VANTREL_TYPE(RadarScalingScript, engine::MonoBehaviour)

    engine::Ref<NewRadarScript> m_RadarDistance;

    /// distance × t / 10 in whole numbers, t = width / 414 × 10 truncated.
    void InitaliseRadarScale();

    static void Describe(engine::TypeBuilder<RadarScalingScript>& t);

private:
    void Start() override { InitaliseRadarScale(); }
};

}  // namespace game
