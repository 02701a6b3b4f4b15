#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/InputIntents.h"

namespace game {

/// The keyboard and gamepad source alone, with the wheel stored each frame.
class InputControlKeyboard : public engine::MonoBehaviour, public InputIntents {
    VANTREL_TYPE(InputControlKeyboard, engine::MonoBehaviour)

    float mouseWheel = 0.0f;
    bool exitHold = false;

    static void Describe(engine::TypeBuilder<InputControlKeyboard>& t) {
        t.Field("deadzone", &InputControlKeyboard::deadzone);
    }

private:
    void Update() override;
};

}  // namespace game
