#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A line of text drawn straight over the screen, placed and sized in fractions of the screen so
/// it reads the same on every size. The point is measured from the bottom-left corner; the text
/// grows up from it (a long list stays on screen) and to the right, or to the left when it is
/// right-aligned.
class ScreenReadout : public engine::MonoBehaviour {
    VANTREL_TYPE(ScreenReadout, engine::MonoBehaviour)

    engine::Color textColor = engine::Color::white();
    /// Fractions of the screen's width and height.
    float horizontalOffset = 0.0425f;
    float verticalOffset = 0.075f;
    /// Font size as a fraction of the screen's height (of the screen at each draw).
    float fontScale = 0.032f;

    /// What is drawn: the text, its point in pixels (y up), its size and colour, and its alpha.
    std::string text;
    engine::Vector2 pixelOffset;
    int fontSize = 0;
    engine::Color shownColor = engine::Color::white();
    bool shown = true;

    /// The draw rectangle in GUI pixels (origin top-left, y down) on a screen of this size.
    engine::Rect DrawRect(int width, int height) const;

protected:
    /// The point from fractions of the current screen.
    void PlaceAt(float horizontal, float vertical);
    /// The font size from `fontScale` on the current screen, rounded to the nearest whole size.
    void SizeFont();
    bool rightAligned = false;

    template <typename T>
    static void DescribeReadout(engine::TypeBuilder<T>& t) {
        t.Field("textColor", static_cast<engine::Color T::*>(&ScreenReadout::textColor))
            .Field("horizontalOffset", static_cast<float T::*>(&ScreenReadout::horizontalOffset))
            .Field("verticalOffset", static_cast<float T::*>(&ScreenReadout::verticalOffset))
            .Field("fontScale", static_cast<float T::*>(&ScreenReadout::fontScale));
    }

private:
    void OnGUI() override;
};

/// A readout of one value as "<prefix><value>", redrawn only when the value changes. The value
/// starts at 0 against a last shown copy of −512, so the first frame draws it.
class ValueReadout : public ScreenReadout {
    VANTREL_TYPE(ValueReadout, ScreenReadout)

protected:
    /// Sets colour, point and font size once.
    void SetUp();
    /// Writes the text when `value` differs from the last one shown.
    void Refresh(float value, const std::string& prefix, bool clampNegative);
    float lastShown = -512.0f;
};

}  // namespace game
