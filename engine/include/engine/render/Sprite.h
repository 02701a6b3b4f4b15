#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// A rectangle of a texture drawn as a 2D image.
class Sprite : public Object {
    VANTREL_TYPE(Sprite, Object)

    std::string name;
    Ref<Texture2D> texture;
    /// Area of the texture, texels.
    Rect rect;
    /// Pivot from the rect's bottom-left corner, texels.
    Vector2 pivot;
    float pixelsPerUnit = 100.0f;

    const std::string& GetName() const override { return name; }

    /// `pivot` is normalised (0.5, 0.5 = centre), as callers give it; stored in texels. A null
    /// texture is allowed (a sprite of the rect's size without texels).
    static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot = Vector2(0.5f, 0.5f),
                          float pixelsPerUnit = 100.0f);
    /// resources/sprites/<name>.json: {"texture": name, "rect": [x, y, w, h], "pivot": [0.5, 0.5],
    /// "pixelsPerUnit": 100}; the rect defaults to the whole texture.
    static Sprite* Load(const std::string& name);

    /// Local bounds in world units around the pivot.
    Bounds bounds() const;
    Rect textureRect() const { return rect; }
};

}  // namespace engine
