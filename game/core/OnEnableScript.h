#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Switches its object off 2 seconds after every enabling.
class OnEnableScript : public engine::MonoBehaviour {
    VANTREL_TYPE(OnEnableScript, engine::MonoBehaviour)

    void Objectoff();

    static void Describe(engine::TypeBuilder<OnEnableScript>& t) {
        t.Method("Objectoff", &OnEnableScript::Objectoff);
    }

private:
    void OnEnable() override;
};

}  // namespace game
