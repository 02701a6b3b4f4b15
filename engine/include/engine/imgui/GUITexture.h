#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

/// A texture drawn flat over the screen, under all OnGUI drawing. Its object's position is a
/// point of the screen as fractions (0, 0 bottom-left; 1, 1 top-right) and its scale a size as
/// fractions of the screen, centred there; `pixelInset` adds pixels to both. So a new object at
/// (0.5, 0.5) covers the screen, and one of scale zero shows exactly its inset. The position's z
/// orders overlapping ones (higher on top).
class GUITexture : public Behaviour {
    VANTREL_TYPE(GUITexture, Behaviour)

    Ref<Texture> texture;
    /// Tint; its alpha fades the whole element.
    Color color = Color::white();
    /// Pixels, y up from the bottom of the screen.
    Rect pixelInset;

    /// Where it is drawn, in GUI pixels (origin top-left, y down).
    Rect GetScreenRect() const;

    static void Describe(TypeBuilder<GUITexture>& t);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
