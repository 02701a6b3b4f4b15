/*
 * Adds a sprite, a tint and two flip flags to the Renderer state, and derives its world box from
 * the sprite's own local bounds.
 */
#pragma once
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite tinted by a colour.
class SpriteRenderer : public Renderer {
    VANTREL_TYPE(SpriteRenderer, Renderer)

    Ref<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    static void Describe(TypeBuilder<SpriteRenderer>& t) {
        t.Field("sprite", &SpriteRenderer::sprite)
            .Field("color", &SpriteRenderer::color)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY);
    }

    Bounds bounds() const override {
        // Alive() may give null, so the result is tested before use; without a sprite the base
        // class answers with a box of no size at the object's position.
        Sprite* s = sprite.Alive();
        return s ? WorldBounds(s->bounds()) : Renderer::bounds();
    }
};

}  // namespace engine
