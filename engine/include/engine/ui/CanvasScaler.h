#pragma once
#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
}  // namespace engine

VANTREL_ENUM_NAMES(engine::ScaleMode, {0, "ConstantPixelSize"}, {1, "ScaleWithScreenSize"})

namespace engine {

/// Sets its root canvas's scale factor from the screen size, so a layout authored for one
/// reference resolution keeps its proportions on others. With ScaleWithScreenSize the factor
/// blends, in log space, the width ratio (match 0) and the height ratio (match 1) of the screen
/// to the reference resolution; with ConstantPixelSize it is `scaleFactor`.
class CanvasScaler : public Behaviour {
    VANTREL_TYPE(CanvasScaler, Behaviour)

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    /// The canvas scale for a screen of `width` x `height` pixels.
    float ScaleFor(float width, float height) const;

    static void Describe(TypeBuilder<CanvasScaler>& t);
};

}  // namespace engine
