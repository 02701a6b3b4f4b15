#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
}  // namespace engine

VANTREL_ENUM_NAMES(engine::RenderMode, {0, "ScreenSpaceOverlay"}, {1, "ScreenSpaceCamera"}, {2, "WorldSpace"})

namespace engine {

/// The root of a tree of UI elements. A screen-space canvas spans the screen and keeps its
/// rectangle at the screen's size; a world-space canvas is placed like any object.
class Canvas : public Behaviour {
    VANTREL_TYPE(Canvas, Behaviour)

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float scaleFactor = 1.0f;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    /// Keeps a screen-space canvas's rectangle on the screen, scaled by its CanvasScaler if it
    /// has one.
    void FitToScreen();
    /// Fits a root canvas and lays out the rectangles below it (the UI system does this each
    /// frame before pointer events).
    void Layout();

    static void Describe(TypeBuilder<Canvas>& t);

private:
    void Awake() override { Layout(); }
};

}  // namespace engine
