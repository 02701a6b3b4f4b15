/*
 * Creates sprites from a texture and rect, or from a JSON description, and gives their size in
 * world units. LoadSprite checks the description and then goes through Create, so on both routes
 * the pivot arrives as a fraction of the rect and is stored in pixels. bounds() depends on that
 * pixel form.
 */
#include "engine/render/Sprite.h"

#include "engine/render/AssetStore.h"
#include "render/AssetReader.h"

namespace engine {

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit) {
    auto* s = AssetStore::Create<Sprite>();
    s->texture = texture;
    s->rect = rect;
    s->pivot = Vector2(pivot.x * rect.width, pivot.y * rect.height);
    if (pixelsPerUnit <= 0) {
        Log::Error("Sprite.Create: pixelsPerUnit must be above 0; 100 used");
        pixelsPerUnit = 100.0f;
    }
    s->pixelsPerUnit = pixelsPerUnit;
    if (texture) s->name = texture->name;
    return s;
}

Sprite* Sprite::Load(const std::string& name) { return AssetStore::Load<Sprite>(name); }

Bounds Sprite::bounds() const {
    // Example: a 200 x 100 rect with pivot (0.5, 0) at 100 pixels per unit stores the pivot as
    // (100, 0), giving size (2, 1) and centre (0, 0.5) relative to the pivot.
    Vector3 size(rect.width / pixelsPerUnit, rect.height / pixelsPerUnit, 0.0f);
    Vector3 centre((rect.width * 0.5f - pivot.x) / pixelsPerUnit,
                   (rect.height * 0.5f - pivot.y) / pixelsPerUnit, 0.0f);
    return Bounds(centre, size);
}

namespace detail {
Object* LoadSprite(const std::string& name) {
    nlohmann::json j;
    if (!asset_json::ReadResource("sprites", name, j)) return nullptr;
    asset_json::Reader r(j, "sprites/" + name);
    std::string textureName;
    r.String("texture", textureName);
    Texture2D* texture = textureName.empty() ? nullptr : Texture2D::Load(textureName);
    if (!textureName.empty() && !texture)
        r.Problem("texture", "texture \"" + textureName + "\" could not be loaded");
    // The default covers the whole texture; a rect in the file is read as x, y, width, height.
    Vector4 rect(0, 0, texture ? static_cast<float>(texture->width()) : 0.0f,
                 texture ? static_cast<float>(texture->height()) : 0.0f);
    r.Vec4("rect", rect);
    Vector2 pivot(0.5f, 0.5f);
    r.Vec2("pivot", pivot);
    float ppu = 100.0f;
    r.Number("pixelsPerUnit", ppu);
    if (ppu <= 0) r.Problem("pixelsPerUnit", "must be above 0");
    if (!asset_json::Report(r, "Sprite " + name)) return nullptr;
    Sprite* s = Sprite::Create(texture, Rect(rect.x, rect.y, rect.z, rect.w), pivot, ppu);
    // Replaces the texture's name, which Create gave the sprite.
    s->name = name;
    return s;
}
}  // namespace detail

}  // namespace engine
