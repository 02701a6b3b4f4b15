#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class SmoothMouseLook;
class Weapon;

/// The weapon's posture and view around it. This holds the settings and shared state that the
/// player, walker and camera read and write; the posture logic comes with the weapon's issue.
class Ironsights : public engine::MonoBehaviour {
    VANTREL_TYPE(Ironsights, engine::MonoBehaviour)

    enum class zoomType { hold = 0, toggle = 1, both = 2 };

    /// How the zoom press works; read by the player's aim logic.
    zoomType zoomMode = zoomType::both;
    /// A reload is running.
    bool reloading = false;
    /// Camera roll per unit of sideways input while sprinting and while walking.
    float sprintStrafeRoll = 2.0f;
    float walkStrafeRoll = 1.0f;
    /// Idle breathing bob on land and in water.
    bool cameraIdleBob = true;
    bool cameraSwimBob = true;
    /// The landing dip given to the weapon, written by the camera.
    float jumpAmt = 0.0f;
    /// Weapon lowered while climbing, and while switching out (written by the weapon and the
    /// inventory).
    float climbMove = 0.0f;
    float switchMove = 0.0f;
    /// The weapon in hand, pointed at by the inventory's switch.
    engine::Ref<engine::GameObject> gun, gunObj;
    engine::Ref<Weapon> weapon;
    /// The look component used while aiming.
    engine::Ref<SmoothMouseLook> AimingSmoothMouseLookComponent;

    static void Describe(engine::TypeBuilder<Ironsights>& t);
};

}  // namespace game

VANTREL_ENUM_NAMES(game::Ironsights::zoomType, {0, "hold"}, {1, "toggle"}, {2, "both"})
