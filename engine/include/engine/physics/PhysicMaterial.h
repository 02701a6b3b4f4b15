#pragma once
#include <nlohmann/json.hpp>

#include "engine/reflect/EnumNames.h"

namespace engine {

/// How two surfaces' values combine; when the two differ, the later one in this list wins.
enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

/// Surface properties of a collider (a value, copied with the collider).
struct PhysicMaterial {
    /// Friction while sliding, usually 0..1.
    float dynamicFriction = 0.6f;
    /// Friction at rest, usually 0..1 (the simulation uses one coefficient: the dynamic one).
    float staticFriction = 0.6f;
    /// 0 = no bounce, 1 = keeps all energy.
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    friend bool operator==(const PhysicMaterial&, const PhysicMaterial&) = default;
};

/// Scene data: an object with any of the five keys; missing keys keep their defaults.
void to_json(nlohmann::json& j, const PhysicMaterial& m);
void from_json(const nlohmann::json& j, PhysicMaterial& m);

}  // namespace engine

VANTREL_ENUM_NAMES(engine::PhysicMaterialCombine, {0, "Average"}, {1, "Multiply"}, {2, "Minimum"}, {3, "Maximum"})
