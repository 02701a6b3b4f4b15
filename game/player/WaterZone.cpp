/*
 * Runs a water volume: it tells the walker when the player swims or is under, and switches sound,
 * fog, light and the water plane when the camera crosses the surface. Trigger events decide
 * whether the player counts as in the water and pass him to WaterTest, which compares heights with
 * the surface and calls Submerge or Surface. holdBreathState records which side the camera is on,
 * so a switch runs once per crossing. Start must have saved the render settings first, since
 * Surface puts those values back.
 */
#include "game/player/WaterZone.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/player/PlayerParts.h"

namespace game {

using engine::RenderSettings;

void WaterZone::Describe(engine::TypeBuilder<WaterZone>& t) {
    t.Field("underwaterSound", &WaterZone::underwaterSound)
        .Field("aboveWaterAudioSources", &WaterZone::aboveWaterAudioSources)
        .Field("flipWaterPlane", &WaterZone::flipWaterPlane)
        .Field("waterPlane", &WaterZone::waterPlane)
        .Field("waterPlaneRot", &WaterZone::waterPlaneRot)
        .Field("SunlightObj", &WaterZone::SunlightObj)
        .Field("underwaterSunightColor", &WaterZone::underwaterSunightColor)
        .Field("underwaterFogColor", &WaterZone::underwaterFogColor)
        .Field("underwaterLightColor", &WaterZone::underwaterLightColor)
        .Field("underwaterFogEnabled", &WaterZone::underwaterFogEnabled)
        .Field("underwaterFogMode", &WaterZone::underwaterFogMode)
        .Field("underwaterFogDensity", &WaterZone::underwaterFogDensity)
        .Field("underwaterLinearFogStart", &WaterZone::underwaterLinearFogStart)
        .Field("underwaterLinearFogEnd", &WaterZone::underwaterLinearFogEnd);
}

void WaterZone::Start() {
    myTransform = transform();
    playerObj = PlayerParts::PlayerObject();
    if (engine::GameObject* player = playerObj.Alive())
        if (auto* p = player->GetComponent<FPSPlayer>()) weaponObj = p->weaponObj;
    if (engine::Camera* cam = engine::Camera::main()) mainCamTransform = cam->transform();
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = underwaterSound;
    source->loop = true;
    source->volume = 0.8f;
    audioSource = source;
    // Saved once: fog or ambient light changed later by other code is overwritten with these
    // values on surfacing.
    fogEnabled = RenderSettings::fog();
    origFogColor = RenderSettings::fogColor();
    origFogDensity = RenderSettings::fogDensity();
    origFogMode = RenderSettings::fogMode();
    origLinearFogStart = RenderSettings::fogStartDistance();
    origLinearFogEnd = RenderSettings::fogEndDistance();
    origLightColor = RenderSettings::ambientLight();
    if (engine::Light* sun = SunlightObj.Alive()) origSunightColor = sun->color;
}

// World height of the water: the top of the zone's own collider, or the object's position when it
// has none.
float WaterZone::SurfaceHeight() const {
    auto* own = GetComponentDerived<engine::Collider>();
    return own ? own->bounds().max().y : transform()->position().y;
}

FPSRigidBodyWalker* WaterZone::Walker() const {
    engine::GameObject* player = playerObj.Alive();
    return player ? player->GetComponent<FPSRigidBodyWalker>() : nullptr;
}

bool WaterZone::Counts(const engine::Collider& other, const FPSRigidBodyWalker* walker) const {
    if (other.CompareTag("Player")) return walker && (walker->jumping || !walker->grounded);
    bool prop = other.CompareTag("Usable") || other.CompareTag("Metal") || other.CompareTag("Wood") ||
                other.CompareTag("Glass") || other.gameObject()->name == "Chest";
    return prop && other.transform()->position().y > SurfaceHeight() - 0.3f;
}

void WaterZone::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    FPSRigidBodyWalker* walker = Walker();
    if (!Counts(*other, walker)) return;
    if (other->CompareTag("Player") && walker) {
        playerInside = true;
        WaterTest(*other, *walker);
    }
    engine::GameObject* player = playerObj.Alive();
    Footsteps* steps = player ? player->GetComponent<Footsteps>() : nullptr;
    if (engine::AudioClip* splash = steps ? steps->waterLand.Alive() : nullptr)
        engine::AudioSource::PlayClipAtPoint(splash, other->transform()->position());
}

void WaterZone::OnTriggerStay(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    FPSRigidBodyWalker* walker = Walker();
    if (!walker) return;
    // A player who waded in on his feet is counted once he leaves the ground (deeper water).
    if (!playerInside && !Counts(*other, walker)) return;
    // Once set, this skips the test above, so touching the bottom does not take the player out of
    // the water.
    playerInside = true;
    WaterTest(*other, *walker);
}

void WaterZone::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    playerInside = false;
    swimTimeState = false;
    FPSRigidBodyWalker* walker = Walker();
    if (walker) {
        walker->inWater = false;
        walker->swimming = false;
        walker->belowWater = false;
        walker->canWaterJump = true;
    }
    // Called even without a walker, so that fog, light and sound are put back when the player is
    // gone.
    Surface(walker);
    // Surface returns early when the camera was not under, so the flag is cleared here too.
    if (walker) walker->holdingBreath = false;
}

// Sets the walker's flags from the collider's top, then checks the camera's height. With the
// surface at 10, the player swims with his top at 10.6 or lower, is below water at 10.5 or lower,
// and the camera is under at 9.98 or lower.
void WaterZone::WaterTest(const engine::Collider& player, FPSRigidBodyWalker& walker) {
    float s = SurfaceHeight();
    float top = player.bounds().max().y;
    float now = engine::Time::time();
    walker.inWater = true;
    walker.swimming = top - 0.6f <= s;
    // swimTimeState is cleared only on leaving the zone, so swimStartTime keeps the first swim of
    // the visit even if he stands up in between.
    if (walker.swimming && !swimTimeState) {
        swimTimeState = true;
        walker.swimStartTime = now;
    }
    walker.belowWater = top - 0.5f <= s;
    engine::Transform* cam = mainCamTransform.Alive();
    // Without a camera the flags above are still updated, but the surroundings do not switch.
    if (!cam) return;
    bool cameraUnder = cam->position().y + 0.02f <= s;
    if (cameraUnder && !holdBreathState)
        Submerge(walker);
    else if (!cameraUnder && holdBreathState)
        Surface(&walker);
}

void WaterZone::Submerge(FPSRigidBodyWalker& walker) {
    walker.holdingBreath = true;
    walker.diveStartTime = engine::Time::time();
    if (engine::AudioSource* source = audioSource.Alive(); source && source->clip) source->Play();
    for (const auto& ref : aboveWaterAudioSources)
        if (engine::AudioSource* s = ref.Alive()) s->Pause();
    RenderSettings::SetFog(underwaterFogEnabled);
    RenderSettings::SetFogColor(underwaterFogColor);
    RenderSettings::SetFogDensity(underwaterFogDensity);
    RenderSettings::SetFogMode(underwaterFogMode);
    RenderSettings::SetFogStartDistance(underwaterLinearFogStart);
    RenderSettings::SetFogEndDistance(underwaterLinearFogEnd);
    RenderSettings::SetAmbientLight(underwaterLightColor);
    if (engine::Light* sun = SunlightObj.Alive()) sun->color = underwaterSunightColor;
    if (engine::Transform* plane = waterPlane.Alive(); plane && flipWaterPlane)
        plane->SetLocalEulerAngles({waterPlaneRot.x, waterPlaneRot.y, 180.0f});
    // Blocks another Submerge until Surface has run; without it the dive time would restart on
    // later stay events.
    holdBreathState = true;
}

void WaterZone::Surface(FPSRigidBodyWalker* walker) {
    // There is nothing to put back unless Submerge ran; without this check a plain exit would
    // overwrite the current settings with the saved ones.
    if (!holdBreathState) return;
    if (walker) walker->holdingBreath = false;
    if (engine::AudioSource* source = audioSource.Alive()) source->Pause();
    for (const auto& ref : aboveWaterAudioSources)
        if (engine::AudioSource* s = ref.Alive(); s && s->clip) s->Play();
    RenderSettings::SetFog(fogEnabled);
    RenderSettings::SetFogColor(origFogColor);
    RenderSettings::SetFogDensity(origFogDensity);
    RenderSettings::SetFogMode(origFogMode);
    RenderSettings::SetFogStartDistance(origLinearFogStart);
    RenderSettings::SetFogEndDistance(origLinearFogEnd);
    RenderSettings::SetAmbientLight(origLightColor);
    if (engine::Light* sun = SunlightObj.Alive()) sun->color = origSunightColor;
    if (engine::Transform* plane = waterPlane.Alive(); plane && flipWaterPlane)
        plane->SetLocalEulerAngles({waterPlaneRot.x, waterPlaneRot.y, 0.0f});
    holdBreathState = false;
}

}  // namespace game
