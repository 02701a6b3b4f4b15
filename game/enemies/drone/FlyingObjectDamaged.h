#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/routine/Routine.h"

namespace game {

class Stats;

/// The drone's health. Hits flash its body red; at zero health it asks its brain, through the
/// message "DestroyVehicle", to burst it into cubes.
class FlyingObjectDamaged : public engine::MonoBehaviour {
    VANTREL_TYPE(FlyingObjectDamaged, engine::MonoBehaviour)

    float health = 0.0f;
    /// Multiplier of every incoming damage.
    int damageValue = 1;
    std::vector<engine::Ref<engine::MeshRenderer>> vehicleRenderers;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> vehicleSkinRenderers;
    engine::RoutineId flashCorountine;
    engine::Color originalColour = engine::Color::white();
    /// The enemy health the player's weapons and blasts hit on the drone's body; its hits are
    /// passed on here.
    engine::Ref<Stats> hitIntake;

    void ApplyDamage(int damage);
    /// The body's material for the cubes: the first mesh renderer's, else the second (or only)
    /// material of the first skinned renderer; nullptr without renderers.
    engine::Material* GetVehicleMaterial();

    static void Describe(engine::TypeBuilder<FlyingObjectDamaged>& t);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine Flash();

    int subscription = 0;
    bool listening = false;
    bool dead = false;
};

}  // namespace game
