/*
 * Holds the settings of a light source and exposes each one by name, so scene data can fill them
 * in through the type's field table.
 */
#pragma once
#include "engine/math/Color.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

}  // namespace engine

// The numbers are paired with the enumerators by hand, so adding or renumbering one needs the same
// change here.
VANTREL_ENUM_NAMES(engine::LightType, {0, "Spot"}, {1, "Directional"}, {2, "Point"}, {3, "Area"})
VANTREL_ENUM_NAMES(engine::LightShadows, {0, "None"}, {1, "Hard"}, {2, "Soft"})

namespace engine {

/// A light source; headless it holds its settings.
class Light : public Behaviour {
    VANTREL_TYPE(Light, Behaviour)

    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    /// Reach of point and spot lights, m.
    float range = 10.0f;
    /// Full cone angle of spot lights, degrees.
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float bounceIntensity = 1.0f;
    // -1 sets every bit, so by default no layer is masked out.
    LayerMask cullingMask = LayerMask(-1);

    // Called by TypeRegistry::Register on the first registration only. The strings are the keys
    // scene data uses, so renaming one breaks data that names it, and a new member stays
    // unreachable by name until it joins this chain.
    static void Describe(TypeBuilder<Light>& t) {
        t.Field("type", &Light::type)
            .Field("color", &Light::color)
            .Field("intensity", &Light::intensity)
            .Field("range", &Light::range)
            .Field("spotAngle", &Light::spotAngle)
            .Field("shadows", &Light::shadows)
            .Field("shadowStrength", &Light::shadowStrength)
            .Field("bounceIntensity", &Light::bounceIntensity)
            .Field("cullingMask", &Light::cullingMask);
    }
};

}  // namespace engine
