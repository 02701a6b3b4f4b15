/*
 * Keeps fog and ambient light as one plain State value, read and changed through static calls,
 * either a field at a time or whole. RenderSystem carries such a State as its public `settings`
 * member, so the values sit beside the cameras and trails of an engine.
 */
#pragma once
#include "engine/math/Color.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

}  // namespace engine

// Each number must equal its enumerator's value, not its place in the list: AmbientMode has no 2,
// so Flat is third here yet pairs with 3.
VANTREL_ENUM_NAMES(engine::FogMode, {1, "Linear"}, {2, "Exponential"}, {3, "ExponentialSquared"})
VANTREL_ENUM_NAMES(engine::AmbientMode, {0, "Skybox"}, {1, "Trilight"}, {3, "Flat"}, {4, "Custom"})

namespace engine {

/// The scene's fog and ambient light, one set per engine.
class RenderSettings {
public:
    struct State {
        bool fog = false;
        Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
        FogMode fogMode = FogMode::ExponentialSquared;
        float fogDensity = 0.01f;
        float fogStartDistance = 0.0f;
        float fogEndDistance = 300.0f;
        Color ambientLight = Color(0.212f, 0.227f, 0.259f, 1.0f);
        AmbientMode ambientMode = AmbientMode::Skybox;
        float ambientIntensity = 1.0f;
    };

    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(const Color& c);
    static FogMode fogMode();
    static void SetFogMode(FogMode m);
    /// Negative densities are refused (logged).
    static float fogDensity();
    static void SetFogDensity(float d);
    static float fogStartDistance();
    static void SetFogStartDistance(float d);
    static float fogEndDistance();
    static void SetFogEndDistance(float d);
    static Color ambientLight();
    static void SetAmbientLight(const Color& c);
    static AmbientMode ambientMode();
    static void SetAmbientMode(AmbientMode m);
    static float ambientIntensity();
    static void SetAmbientIntensity(float i);

    /// All of it at once (scene loads).
    static const State& Get();
    // Takes a complete State, so a field the caller never filled arrives as its default: State{}
    // with only `fog` set also carries fogDensity 0.01. To change a few fields, start from a copy
    // of Get().
    static void Set(const State& s);
    /// Back to the defaults.
    static void Reset();
};

}  // namespace engine
