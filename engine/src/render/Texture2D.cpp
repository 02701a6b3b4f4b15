/*
 * Holds a texture's pixels in memory as rows of Color32 and loads textures from a JSON description
 * with an optional image file. Pixel reads and writes first pass ReadableOrLog, so an unreadable
 * texture logs an error and gives a clear colour, an empty list or no change. The constructor and
 * Resize set the size and the texels together, and SetPixels32 refuses a list of another length,
 * which keeps the index y * texWidth + x valid. LoadTexture2D checks the description first, then
 * creates, fills and, if asked, locks the texture.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <stb/stb_image.h>

#include "engine/core/Log.h"
#include "engine/render/AssetStore.h"
#include "engine/resources/Files.h"
#include "render/AssetReader.h"
#include "resources/AssetPaths.h"

namespace engine {

// Sizes below 1 are raised, not refused as in Resize, so a new texture has at least one texel,
// filled white.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : textureFormat(format), mips(mipChain) {
    if (width < 1 || height < 1) {
        Log::Error("Texture2D: size " + std::to_string(width) + "x" + std::to_string(height) +
                   " raised to at least 1x1");
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    texWidth = width;
    texHeight = height;
    readable = true;
    // The cast makes the product a size_t, where two ints could overflow.
    texels.assign(static_cast<size_t>(width) * height, Color32(255, 255, 255, 255));
}

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    return AssetStore::Create<Texture2D>(width, height, format, mipChain);
}

Texture2D* Texture2D::Load(const std::string& name) { return AssetStore::Load<Texture2D>(name); }

bool Texture2D::ReadableOrLog(const char* what) const {
    if (readable) return true;
    Log::Error(std::string("Texture2D.") + what + ": texture '" + name + "' is not readable", this);
    return false;
}

// Maps a texel coordinate into 0..size - 1 by the wrap mode; size must be at least 1. With size 4,
// Clamp sends -1 to 0 and 4 to 3, while Repeat sends -1 to 3 and 4 to 0.
int Texture2D::Wrap(int v, int size) const {
    if (wrapMode == TextureWrapMode::Clamp) return std::clamp(v, 0, size - 1);
    // % keeps the sign of its left side, so size is added and % taken again: -1 % 4 is -1, and (-1
    // + 4) % 4 is 3.
    if (wrapMode == TextureWrapMode::Repeat) return ((v % size) + size) % size;
    int period = 2 * size;
    int m = ((v % period) + period) % period;
    if (wrapMode == TextureWrapMode::MirrorOnce) {
        if (v >= size || v < -size) return std::clamp(v, 0, size - 1);
        return v < 0 ? -v - 1 : v;
    }
    // Mirror repeats every 2 * size texels, the second half running backwards: with size 4, m = 4
    // gives 3 and m = 7 gives 0.
    return m < size ? m : period - 1 - m;
}

// Coordinates outside the texture are wrapped here, whereas SetPixel refuses them.
Color Texture2D::GetPixel(int x, int y) const {
    if (!ReadableOrLog("GetPixel") || texels.empty()) return Color::clear();
    return Color(texels[static_cast<size_t>(Wrap(y, texHeight)) * texWidth + Wrap(x, texWidth)]);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!ReadableOrLog("GetPixelBilinear") || texels.empty()) return Color::clear();
    // Texel centres lie half a texel in, so u = (x + 0.5) / width lands exactly on texel x. With
    // width 4, u = 0.5 gives fx = 1.5, an even mix of texels 1 and 2.
    float fx = u * texWidth - 0.5f;
    float fy = v * texHeight - 0.5f;
    // A plain cast would round -0.5 to 0 and make tx negative. floor gives -1 with tx = 0.5, and
    // GetPixel wraps the -1.
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0;
    float ty = fy - y0;
    Color a = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color b = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(a, b, ty);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (!ReadableOrLog("SetPixel")) return;
    if (x < 0 || y < 0 || x >= texWidth || y >= texHeight) {
        Log::Error("Texture2D.SetPixel: (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside '" +
                       name + "' (" + std::to_string(texWidth) + "x" + std::to_string(texHeight) + ")",
                   this);
        return;
    }
    texels[static_cast<size_t>(y) * texWidth + x] = Color32(color);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    if (!ReadableOrLog("GetPixels")) return out;
    out.reserve(texels.size());
    for (auto& t : texels) out.emplace_back(t);
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (!ReadableOrLog("GetPixels32")) return {};
    return texels;
}

// Only converts; SetPixels32 does the readable and length checks.
void Texture2D::SetPixels(const std::vector<Color>& colors) {
    std::vector<Color32> c;
    c.reserve(colors.size());
    for (auto& col : colors) c.emplace_back(col);
    SetPixels32(c);
}

// All or nothing: a list of the wrong length leaves the texels as they were.
void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (!ReadableOrLog("SetPixels")) return;
    if (colors.size() != texels.size()) {
        Log::Error("Texture2D.SetPixels: " + std::to_string(colors.size()) + " texels given, '" + name +
                       "' holds " + std::to_string(texels.size()),
                   this);
        return;
    }
    texels = colors;
}

// Pixel writes have already gone into texels, so this only counts the call and, on request, ends
// readability. The first argument is ignored.
void Texture2D::Apply(bool, bool makeNoLongerReadable) {
    ++applies;
    if (makeNoLongerReadable) MakeNoLongerReadable();
}

bool Texture2D::Resize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("Texture2D.Resize: size must be at least 1x1", this);
        return false;
    }
    texWidth = width;
    texHeight = height;
    // Resizing also makes a locked texture readable again, as its old texels are all replaced with
    // white ones.
    readable = true;
    texels.assign(static_cast<size_t>(width) * height, Color32(255, 255, 255, 255));
    return true;
}

namespace detail {
namespace {

/// Reads a PNG beside the texture's JSON into rows from the bottom; false (with `why`) when the
/// file is missing or not an image.
bool ReadImage(const std::string& file, int& w, int& h, std::vector<Color32>& out, std::string& why) {
    // The name comes from the asset's JSON and is about to become part of a path, so it is checked
    // before the file system is touched.
    if (!IsSafeAssetName(file)) {
        why = "\"" + file + "\" is not a file name beside the texture";
        return false;
    }
    std::string path = Files::Combine(Files::Combine(Files::DataPath(), "resources/textures"), file);
    std::string bytes;
    if (!Files::Exists(path) || !Files::ReadAllText(path, bytes)) {
        why = "no image file " + path;
        return false;
    }
    int channels = 0;
    // The final 4 asks for four channels whatever the file holds, which the 4-byte step below
    // relies on; `channels` receives the file's own count.
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        why = path + " is not a readable image (" + stbi_failure_reason() + ")";
        return false;
    }
    out.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        // The decoder gives the top row first, while out starts at the bottom: with h = 3, y = 0
        // reads source row 2.
        const unsigned char* row = data + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < w; ++x, row += 4)
            out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                Color32(row[0], row[1], row[2], row[3]);
    }
    // The decoder's buffer belongs to this function; the returns above all come before there is
    // one to free.
    stbi_image_free(data);
    return true;
}

}  // namespace

Object* LoadTexture2D(const std::string& name) {
    nlohmann::json j;
    if (!asset_json::ReadResource("textures", name, j)) return nullptr;
    asset_json::Reader r(j, "textures/" + name);
    int w = 1, h = 1;
    r.Integer("width", w);
    r.Integer("height", h);
    Color fill = Color::white();
    r.ColorValue("fill", fill);
    bool readable = true;
    r.Bool("readable", readable);
    std::string filter, wrap, format, image;
    r.String("filterMode", filter);
    r.String("wrapMode", wrap);
    r.String("format", format);
    r.String("image", image);
    // An empty name selects the default. An unknown one leaves the optional empty and records a
    // problem, so Report has to come before fmt, fm and wm are dereferenced.
    auto fmt = format.empty() ? std::optional<TextureFormat>(TextureFormat::RGBA32)
                              : EnumFromName<TextureFormat>(format);
    if (!fmt) r.Problem("format", "unknown format \"" + format + "\"");
    auto fm =
        filter.empty() ? std::optional<FilterMode>(FilterMode::Bilinear) : EnumFromName<FilterMode>(filter);
    if (!fm) r.Problem("filterMode", "unknown filter mode \"" + filter + "\"");
    auto wm = wrap.empty() ? std::optional<TextureWrapMode>(TextureWrapMode::Repeat)
                           : EnumFromName<TextureWrapMode>(wrap);
    if (!wm) r.Problem("wrapMode", "unknown wrap mode \"" + wrap + "\"");
    if (w < 1 || h < 1) r.Problem("width", "the size must be at least 1x1");
    if (!asset_json::Report(r, "Texture " + name)) return nullptr;
    // The image gives the size; without a readable one the texture keeps its declared size and fill.
    std::vector<Color32> pixels;
    if (!image.empty()) {
        int iw = 0, ih = 0;
        std::string why;
        if (ReadImage(image, iw, ih, pixels, why))
            w = iw, h = ih;
        else
            Log::Error("Texture " + name + ": " + why + "; drawn in its fill colour instead");
    }
    Texture2D* t = Texture2D::Create(w, h, *fmt);
    t->name = name;
    t->filterMode = *fm;
    t->wrapMode = *wm;
    // pixels is filled only when ReadImage succeeds, and w and h were then taken from the image,
    // so the length matches what SetPixels32 expects.
    if (pixels.empty())
        t->SetPixels(std::vector<Color>(static_cast<size_t>(w) * h, fill));
    else
        t->SetPixels32(pixels);
    // Must come last, because both setters above refuse an unreadable texture.
    if (!readable) t->MakeNoLongerReadable();
    return t;
}
}  // namespace detail

}  // namespace engine
