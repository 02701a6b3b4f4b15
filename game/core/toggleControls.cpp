/*
 * Reads the stored choices once at start and enables or disables the touch controller to match. A
 * later change to the preference has no effect here until Start runs again.
 */
#include "game/core/toggleControls.h"

#include "engine/core/Log.h"
#include "engine/imgui/GUI.h"
#include "engine/prefs/Prefs.h"

namespace game {

void toggleControls::Start() {
    // Read before the early return, so it is loaded even in scenes without touch controls.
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
    // Switches only the behaviour, not its object; any non-zero choice counts as on.
    myController->SetEnabled(touchControl != 0);
}

void toggleControls::OnGUI() {
    engine::GUI::SetDepth(2);
    engine::GUI::SetBackgroundColor(engine::Color::clear());
}

void toggleControls::Describe(engine::TypeBuilder<toggleControls>& t) {
    t.Field("myController", &toggleControls::myController)
        .Field("cfController", &toggleControls::cfController)
        .Field("Buttons", &toggleControls::Buttons)
        .Field("touchControl", &toggleControls::touchControl)
        .Field("mobileDevice", &toggleControls::mobileDevice);
}

}  // namespace game
