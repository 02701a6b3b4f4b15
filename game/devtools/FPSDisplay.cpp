/*
 * Keeps a running average of unscaled frame time in Update, and OnGUI turns that one value into
 * the label's milliseconds and frame rate.
 */
#include "game/devtools/FPSDisplay.h"

#include "engine/core/Format.h"
#include "engine/imgui/GUI.h"
#include "engine/input/Screen.h"
#include "engine/time/Time.h"

namespace game {

// Moves the average a tenth of the way to the newest frame time. It starts at 0 and climbs: at a
// steady 0.020 s it holds 0.002 after one update and 0.0038 after two, so the first rates shown
// read high.
void FPSDisplay::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

std::string FPSDisplay::Text() const {
    const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    return engine::Fmt::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000.0f, fps);
}

engine::GUIStyle FPSDisplay::Style(int screenHeight) {
    engine::GUIStyle style;
    style.alignment = engine::TextAnchor::UpperLeft;
    // Four times the label's height, as the display has always been drawn.
    style.fontSize = screenHeight * 2 / 25;
    style.normal.textColor = engine::Color(0.0f, 0.0f, 0.5f, 1.0f);
    return style;
}

engine::Rect FPSDisplay::LabelRect(int screenWidth, int screenHeight) {
    return engine::Rect(0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight * 2 / 100));
}

void FPSDisplay::OnGUI() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    engine::GUI::Label(LabelRect(w, h), Text(), Style(h));
}

}  // namespace game
