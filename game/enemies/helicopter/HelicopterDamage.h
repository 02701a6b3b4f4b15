#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class CubePickupManager;
class Stats;

/// The helicopter's health: flashes red when hit and bursts into cubes, one burst per body
/// material, when it runs out. The player's hits arrive through the Stats on the helicopter
/// object (the weapons' intake on the enemy layer), which only passes them on.
class HelicopterDamage : public engine::MonoBehaviour {
    VANTREL_TYPE(HelicopterDamage, engine::MonoBehaviour)

    float health = 1000.0f;
    /// The cube bursts; the one on "CubePickupManager" when empty.
    engine::Ref<CubePickupManager> cubePickUpManager;
    /// Body and turret renderers; those on "Helicopter_obj" and "Turret_gun" when empty.
    engine::Ref<engine::SkinnedMeshRenderer> helicopterSkinnedRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> turretSkinnedRenderer;
    /// Seconds a hit shows red.
    static constexpr float kFlashSeconds = 0.5f;

    /// The damage entry. Once dead, further hits (even in the same frame) do nothing.
    void ApplyDamage(int damage);
    void SetUpHelicopterDamage();
    bool Dead() const { return dead; }

    static void Describe(engine::TypeBuilder<HelicopterDamage>& t);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine FlashDamage();
    void BlockyExplosion();
    void ReturnSharedPoints();
    void SetMaterialColor(const engine::Color& colour);
    std::vector<engine::Material*> BodyMaterials();

    engine::RoutineId flashCorountine;
    engine::Ref<Stats> intake;
    int intakeSubscription = 0;
    bool dead = false;
    LogOnce missing;
};

}  // namespace game
