#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// Whether text may run past its rectangle.
enum class TextClipping { Overflow, Clip };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::TextClipping, {0, "Overflow"}, {1, "Clip"})

namespace engine {

/// How an element looks in its normal (not hovered, not pressed) state.
struct GUIStyleState {
    /// Drawn stretched over the element's rectangle, tinted by the GUI background colour.
    Ref<Texture2D> background;
    Color textColor = Color::black();
};

/// The look of immediate-mode text and boxes. A style is a plain value: callers own theirs (often
/// as a scene field) and pass it to each call; the draw record keeps a copy.
struct GUIStyle {
    std::string name;
    GUIStyleState normal;
    /// None: the default face.
    Ref<Font> font;
    /// 0: the font's own size.
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    TextClipping clipping = TextClipping::Overflow;
};

/// The default styles of the calls that take none.
struct GUISkin {
    GUIStyle label;
    GUIStyle button;
    GUIStyle box;
    /// The engine's defaults: light text; labels upper left and wrapped, buttons centred, boxes
    /// upper centre.
    static GUISkin Default();
};

/// Scene data of a style: {"name", "fontSize", "fontStyle", "alignment", "wordWrap", "clipping",
/// "font": reference, "normal": {"textColor": colour, "background": reference}}; every member is
/// optional and keeps the default when absent.
template <>
struct FieldCodec<GUIStyle> {
    static std::string Kind() { return "GUI style"; }
    static bool Read(const nlohmann::json& j, GUIStyle& out, LoadContext& ctx, std::string& error);
    static void Write(nlohmann::json& j, const GUIStyle& in);
};

}  // namespace engine
