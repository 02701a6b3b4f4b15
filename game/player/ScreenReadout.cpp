#include "game/player/ScreenReadout.h"

#include "engine/core/Format.h"
#include "engine/imgui/GUI.h"
#include "engine/imgui/GUIStyle.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"

namespace game {

engine::Rect ScreenReadout::DrawRect(int width, int height) const {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float bottom = h - pixelOffset.y;
    if (rightAligned) return engine::Rect(0.0f, 0.0f, pixelOffset.x, bottom);
    return engine::Rect(pixelOffset.x, 0.0f, w - pixelOffset.x, bottom);
}

void ScreenReadout::PlaceAt(float horizontal, float vertical) {
    pixelOffset = engine::Vector2(horizontal * static_cast<float>(engine::Screen::width()),
                                  vertical * static_cast<float>(engine::Screen::height()));
}

void ScreenReadout::SizeFont() {
    fontSize = engine::Mathf::RoundToInt(fontScale * static_cast<float>(engine::Screen::height()));
}

void ScreenReadout::OnGUI() {
    if (!shown || text.empty()) return;
    // From the screen as it is now: a readout set up before the window opened, or one whose
    // window the player resized since, reads at the window's size, not the one it started on.
    SizeFont();
    engine::GUIStyle style;
    style.fontSize = fontSize;
    style.normal.textColor = shownColor;
    style.alignment = rightAligned ? engine::TextAnchor::LowerRight : engine::TextAnchor::LowerLeft;
    engine::GUI::Label(DrawRect(engine::Screen::width(), engine::Screen::height()), text, style);
}

void ValueReadout::SetUp() {
    shownColor = textColor;
    PlaceAt(horizontalOffset, verticalOffset);
    SizeFont();
}

void ValueReadout::Refresh(float value, const std::string& prefix, bool clampNegative) {
    if (value == lastShown) return;
    lastShown = value;
    text = prefix + engine::Fmt::Arg(clampNegative && value < 0.0f ? 0.0f : value);
    PlaceAt(horizontalOffset, verticalOffset);
}

}  // namespace game
