#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class HelicopterAnimations;
class HelicopterAttack;
class HelicopterChase;
class HelicopterDamage;
class HelicopterMovement;
class HelicopterSearch;
class HelicopterSecondaryAttack;

/// The helicopter's brain: a four-state machine driven by the player's distance, with a search
/// after the gun run lost him and an ignore period after a search that found nothing. While
/// attacking it alternates gun runs and bomb runs.
class HelicopterStatesController : public engine::MonoBehaviour {
    VANTREL_TYPE(HelicopterStatesController, engine::MonoBehaviour)

    enum class States { FLYING = 0, CHASING = 1, ATTACKING = 2, SEARCHING = 3 };

    States currentState = States::FLYING;
    /// Outer range of the range rule, m; also the gun's sight and shot range.
    float chaseDistance = 60.0f;
    /// Inner range of the range rule, m.
    float attackDistance = 40.0f;
    /// Length of the ignore period after a fruitless search, s.
    float secondsToStopLooking = 12.0f;
    /// Length of each gun run and bomb run, s.
    float secondsToChangeAttackType = 10.0f;
    engine::Ref<HelicopterMovement> helicopterMovement;
    engine::Ref<HelicopterChase> helicopterChase;
    engine::Ref<HelicopterAttack> helicopterAttack;
    engine::Ref<HelicopterSecondaryAttack> helicopterSecondaryAttack;
    engine::Ref<HelicopterSearch> helicopterSearch;
    engine::Ref<HelicopterAnimations> helicopterAnimations;
    engine::Ref<HelicopterDamage> helicopterDamage;
    /// Entry flags: a state's entry actions run while its flag is set.
    bool toFly = false, toChase = true, toAttack = true, toSearch = true;
    /// True during a bomb run; suspends the range rule.
    bool secondaryAttackActivated = false;
    engine::Ref<engine::Transform> playerTransform;
    /// 0: gun run next, 1: bomb run next.
    int attackType = 0;

    /// Fills the sibling links from the helicopter object's components.
    void InitializeObjects();
    /// Writes the set-up values of every helicopter component and finds the named scene objects.
    void SetupHelicopter();
    void FromAttackToSearch() { currentState = States::SEARCHING; }
    void FromSearchToChase() { currentState = States::CHASING; }
    void FromChaseToFly() { currentState = States::FLYING; }
    /// To FLYING, then ignores the player for secondsToStopLooking.
    void FromSearchToFly();
    void StopSecondaryAttack();
    float GetChasingDistance() const { return chaseDistance; }
    float GetAttackDistance() const { return attackDistance; }
    HelicopterMovement* HelicopterMovementI() const { return helicopterMovement.Alive(); }
    HelicopterChase* HelicopterChaseI() const { return helicopterChase.Alive(); }
    HelicopterAttack* HelicopterAttackI() const { return helicopterAttack.Alive(); }
    HelicopterSecondaryAttack* HelicopterSecondaryAttackI() const {
        return helicopterSecondaryAttack.Alive();
    }
    HelicopterSearch* HelicopterSearchI() const { return helicopterSearch.Alive(); }
    HelicopterAnimations* HelicopterAnimationsI() const { return helicopterAnimations.Alive(); }
    HelicopterDamage* HelicopterDamageI() const { return helicopterDamage.Alive(); }

    static void Describe(engine::TypeBuilder<HelicopterStatesController>& t);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void StatesController();
    void StatesMachine();
    void SetFlags(bool fly, bool chase, bool attack, bool search);
    engine::Routine AttackingManager();
    engine::Routine StopCheckingForPlayer();
};

}  // namespace game

VANTREL_ENUM_NAMES(game::HelicopterStatesController::States, {0, "FLYING"}, {1, "CHASING"}, {2, "ATTACKING"},
                   {3, "SEARCHING"})
