#include "game/core/toggleControls.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace game {

void toggleControls::Start() {
    mobileDevice = engine::Prefs::GetInt("MobileDevice", 0);
    engine::GameObject* controls = engine::GameObject::Find(kTouchControlsObject);
    if (!controls) return;
    cfController = controls;
    myController = controls->GetComponentDerived<engine::Behaviour>();
    touchControl = engine::Prefs::GetInt("touch", 0);
    if (!myController) {
        engine::Log::Error("toggleControls: the touch-controls object has no controller", this);
        return;
    }
    myController->SetEnabled(touchControl != 0);
}

}  // namespace game
