#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/player/InterfaceRef.h"

namespace game {

class ILevelTimes;

/// Hides the movement stick in the survival (sniper) scenes and shows it again when disabled.
class HideJoystick : public engine::MonoBehaviour {
    VANTREL_TYPE(HideJoystick, engine::MonoBehaviour)

    /// The knob and the base of the stick.
    std::array<engine::Ref<engine::GameObject>, 2> joystick;
    engine::Ref<engine::Image> joystickArea;
    bool hideJoystick = false;
    InterfaceRef<ILevelTimes> timeLevelManager;

    /// The first loaded object (inactive ones included) with exactly this name, or nullptr.
    engine::GameObject* FindObject(const std::string& name);

    static void Describe(engine::TypeBuilder<HideJoystick>& t) {
        t.Field("hideJoystick", &HideJoystick::hideJoystick);
    }

private:
    void Start() override;
    void OnDisable() override;
    void SetStickActive(bool active);
};

}  // namespace game
