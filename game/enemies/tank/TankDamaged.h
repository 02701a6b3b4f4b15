#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class Stats;

/// The tank's health: hits flash it red, the last one leaves a black wreck that is removed.
/// Weapons reach it through `intake`, a health component on the tank's body whose every hit is
/// handed on here (and refilled, so the intake itself never dies).
class TankDamaged : public engine::MonoBehaviour {
    VANTREL_TYPE(TankDamaged, engine::MonoBehaviour)

    float health = 100.0f;
    /// Multiplier of incoming damage.
    int damageDealt = 1;
    engine::RoutineId flashCorountine;
    engine::Ref<engine::MeshRenderer> tankRenderer;
    engine::Ref<engine::MeshRenderer> cannonRenderer;
    engine::Ref<engine::MeshRenderer> barrelRenderer;
    engine::Color OriginalColour;
    /// The weapons' way in; may be empty.
    engine::Ref<Stats> intake;

    void ApplyDamage(int damage);
    /// Paints the wreck black and removes it 0.3 s later; only the first call acts.
    void TankDisabled();
    float GetHealth() const { return health; }

    static void Describe(engine::TypeBuilder<TankDamaged>& t);

private:
    void Start() override;
    void Paint(const engine::Color& colour);
    engine::Routine Flash();
    void TakeIntakeHit();

    float intakeLevel = 0.0f;
    bool disabled = false;
};

}  // namespace game
