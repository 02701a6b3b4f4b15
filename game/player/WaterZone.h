#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class AudioSource;
}

namespace game {

class FPSRigidBodyWalker;

/// A body of water; the top of its trigger is the surface. It puts the player's walker into the
/// water, swimming and diving by how deep his body and camera are, and while his camera is under
/// the surface he holds his breath and the scene takes the underwater look (fog, ambient light,
/// sun, sound). The depth is tested on every physics step he spends inside, so surfacing ends the
/// held breath, and leaving the water always brings the land look back.
class WaterZone : public engine::MonoBehaviour {
    VANTREL_TYPE(WaterZone, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> playerObj, weaponObj;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioClip> underwaterSound;
    std::vector<engine::Ref<engine::AudioSource>> aboveWaterAudioSources;
    /// The player swims in this volume (its swim marker).
    bool swimTimeState = false;
    /// The underwater look is on.
    bool holdBreathState = false;
    bool flipWaterPlane = true;
    engine::Ref<engine::Transform> waterPlane;
    engine::Vector3 waterPlaneRot;
    engine::Ref<engine::Light> SunlightObj;
    engine::Color underwaterSunightColor = engine::Color(0.15f, 0.32f, 0.4f, 1.0f);
    engine::Color underwaterFogColor = engine::Color(0.15f, 0.32f, 0.4f, 1.0f);
    engine::Color underwaterLightColor = engine::Color(0.15f, 0.32f, 0.4f, 1.0f);
    bool underwaterFogEnabled = false;
    engine::FogMode underwaterFogMode = engine::FogMode::Linear;
    float underwaterFogDensity = 0.15f;
    float underwaterLinearFogStart = 0.0f;
    float underwaterLinearFogEnd = 15.0f;
    // The land look, saved before the first frame.
    engine::Color origSunightColor;
    bool fogEnabled = false;
    engine::FogMode origFogMode = engine::FogMode::Linear;
    engine::Color origFogColor, origLightColor;
    float origFogDensity = 0.0f, origLinearFogStart = 0.0f, origLinearFogEnd = 0.0f;
    engine::Ref<engine::Transform> myTransform, mainCamTransform;

    /// The water surface: the top of the volume's own collider.
    float SurfaceHeight() const;

    static void Describe(engine::TypeBuilder<WaterZone>& t);

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    /// The entry rule: a player counts when he arrives jumping or in the air, a prop when it is
    /// near the surface.
    bool Counts(const engine::Collider& other, const FPSRigidBodyWalker* walker) const;
    void WaterTest(const engine::Collider& player, FPSRigidBodyWalker& walker);
    void Submerge(FPSRigidBodyWalker& walker);
    void Surface(FPSRigidBodyWalker* walker);
    FPSRigidBodyWalker* Walker() const;

    /// The player's body is in the water (his entry counted and he has not left).
    bool playerInside = false;
};

}  // namespace game
