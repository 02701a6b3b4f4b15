/*
 * Multiplies the radar's distance by the ratio of the screen width to a reference width, cut to
 * tenths, and stores it back in the radar, so a second call would scale the already scaled value.
 */
#include "game/flow/RadarScalingScript.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "game/flow/NewRadarScript.h"

namespace game {

namespace {
constexpr float kReferenceWidth = 414.0f;
}  // namespace

void RadarScalingScript::InitaliseRadarScale() {
    NewRadarScript* radar = m_RadarDistance.Alive();
    if (!radar) {
        engine::Log::Error("RadarScalingScript: no radar to scale", this);
        return;
    }
    // A width of 500 gives 12.07, cut to 12, so a distance of 100 becomes 120.
    int t = static_cast<int>(static_cast<float>(engine::Screen::width()) / kReferenceWidth * 10.0f);
    radar->distance = radar->distance * t / 10;
}

void RadarScalingScript::Describe(engine::TypeBuilder<RadarScalingScript>& t) {
    t.Field("m_RadarDistance", &RadarScalingScript::m_RadarDistance)
        .Method("InitaliseRadarScale", &RadarScalingScript::InitaliseRadarScale);
}

}  // namespace game
