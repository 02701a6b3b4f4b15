/*
 * Builds font assets in the asset store, either directly from code or from a JSON description read
 * under "fonts". Both routes end in Font::Create, which logs and repairs a size below 1.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"
#include "engine/render/AssetStore.h"
#include "render/AssetReader.h"

namespace engine {

Font* Font::Create(const std::string& name, const std::string& file, int fontSize) {
    auto* font = AssetStore::Create<Font>();
    font->name = name;
    font->file = file;
    if (fontSize < 1) Log::Error("Font \"" + name + "\": size " + std::to_string(fontSize) + " raised to 1");
    font->fontSize = std::max(1, fontSize);
    return font;
}

Font* Font::Load(const std::string& name) { return AssetStore::Load<Font>(name); }

namespace detail {
Object* LoadFont(const std::string& name) {
    nlohmann::json j;
    if (!asset_json::ReadResource("fonts", name, j)) return nullptr;
    asset_json::Reader r(j, "fonts/" + name);
    std::string file;
    int size = 16;
    r.String("file", file);
    r.Integer("fontSize", size);
    // Caught before Create is reached: Create would raise the size to 1 and hand back a font,
    // whereas a reported problem fails the load.
    if (size < 1) r.Problem("fontSize", "must be at least 1");
    if (!asset_json::Report(r, "Font " + name)) return nullptr;
    return Font::Create(name, file, size);
}
}  // namespace detail

}  // namespace engine
