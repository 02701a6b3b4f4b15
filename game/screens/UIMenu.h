#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// The main menu under the interface root; registered with the locator.
class UIMenu : public engine::MonoBehaviour {
    VANTREL_TYPE(UIMenu, engine::MonoBehaviour)

private:
    void Awake() override;
};

}  // namespace game
