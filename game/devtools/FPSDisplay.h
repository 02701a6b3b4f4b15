#pragma once
#include <string>

#include "engine/imgui/GUIStyle.h"
#include "engine/math/Rect.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Draws the smoothed frame time and frame rate in the screen's top-left corner. Expected on the
/// launch controller's object, where the settings popup's frame-rate switch enables it.
class FPSDisplay : public engine::MonoBehaviour {
    VANTREL_TYPE(FPSDisplay, engine::MonoBehaviour)

    /// Smoothed frame time in seconds (real time, so a paused game still shows its frame rate).
    float deltaTime = 0.0f;

    /// "12.3 ms (81 fps)"; before any frame was counted the rate reads 0, not 1 / 0.
    std::string Text() const;
    /// The label's style and rectangle on a screen of the given size.
    static engine::GUIStyle Style(int screenHeight);
    static engine::Rect LabelRect(int screenWidth, int screenHeight);

    static void Describe(engine::TypeBuilder<FPSDisplay>&) {}

private:
    void Update() override;
    void OnGUI() override;
};

}  // namespace game
