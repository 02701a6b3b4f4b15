#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/imgui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

/// How DrawTexture fits an image into its rectangle.
enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

/// Immediate-mode GUI, called from a component's OnGUI. Rectangles are GUI pixels: origin at the
/// top-left of the screen, y downward (callers size them from Screen). Each call both draws (into
/// the frame's draw record, see GUISystem) and, for buttons, reports the click of this frame.
///
/// Colour, background colour and matrix start afresh (white, white, identity) for every
/// component's OnGUI. Depth belongs to the component: what it set stays until it sets another.
/// Where elements overlap, lower depth is on top and takes the click.
class GUI {
public:
    static void Label(const Rect& position, const std::string& text);
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style);
    static void Label(const Rect& position, const Ref<Texture>& image);
    static void Label(const Rect& position, const Ref<Texture>& image, const GUIStyle& style);

    /// True in the pass that handles a click inside the rectangle, when no button above it
    /// (lower depth, or drawn later at the same depth) also contains the click.
    static bool Button(const Rect& position, const std::string& text);
    static bool Button(const Rect& position, const std::string& text, const GUIStyle& style);
    static bool Button(const Rect& position, const Ref<Texture>& image);
    static bool Button(const Rect& position, const Ref<Texture>& image, const GUIStyle& style);

    static void Box(const Rect& position, const std::string& text);
    static void Box(const Rect& position, const std::string& text, const GUIStyle& style);
    static void Box(const Rect& position, const Ref<Texture>& image);

    /// A missing texture draws nothing (logged once).
    static void DrawTexture(const Rect& position, const Ref<Texture>& image,
                            ScaleMode scaleMode = ScaleMode::StretchToFill, bool alphaBlend = true);

    /// Tints everything drawn after it.
    static Color color();
    static void SetColor(const Color& c);
    /// Tints the backgrounds of buttons and boxes (multiplied with the colour).
    static Color backgroundColor();
    static void SetBackgroundColor(const Color& c);
    /// The calling component's depth. Set outside OnGUI (in Start, say) it becomes the depth of
    /// components that never set their own.
    static int depth();
    static void SetDepth(int depth);
    /// Maps GUI coordinates to the screen for everything drawn after it.
    static Matrix4x4 matrix();
    static void SetMatrix(const Matrix4x4& m);

    /// The styles of the calls that take none; changes last for the engine's life.
    static GUISkin& skin();
};

class GUIUtility {
public:
    /// Turns the GUI matrix by `angle` degrees about `pivot` (GUI pixels): clockwise on screen for
    /// positive angles, as y points down. Composes with what the matrix already does.
    static void RotateAroundPivot(float angle, const Vector2& pivot);
    /// Screen point to GUI coordinates under the current matrix, and back.
    static Vector2 ScreenToGUIPoint(const Vector2& screenPoint);
    static Vector2 GUIToScreenPoint(const Vector2& guiPoint);
};

}  // namespace engine

VANTREL_ENUM_NAMES(engine::ScaleMode, {0, "StretchToFill"}, {1, "ScaleAndCrop"}, {2, "ScaleToFit"})
