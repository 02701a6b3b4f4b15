#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::TextureFormat, {1, "Alpha8"}, {3, "RGB24"}, {4, "RGBA32"}, {5, "ARGB32"})

namespace engine {

/// A 2D image. Textures made in code or loaded keep their texels (readable). One made not readable
/// still draws them, as a texture uploaded to the GPU does, but reading them logs an error and gives
/// clear; one made without texels (metadata only) draws white.
class Texture2D : public Texture {
    VANTREL_TYPE(Texture2D, Texture)

    Texture2D() = default;
    /// Readable, filled with white. Sizes below 1 are raised to 1 (logged).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    /// Made in the current asset store.
    static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                             bool mipChain = true);
    /// resources/textures/<name>.json: {"width", "height", "format", "fill": colour, "readable",
    /// "image": "<file>.png"}. The PNG beside the JSON gives the size and texels; a missing or
    /// corrupt one is logged and the texture keeps its declared size and fill.
    static Texture2D* Load(const std::string& name);

    TextureFormat format() const { return textureFormat; }
    bool mipChain() const { return mips; }
    bool isReadable() const { return readable; }
    /// Reads and writes then fail; the texels stay for drawing.
    void MakeNoLongerReadable() { readable = false; }
    /// The texels the drawer sends, rows from the bottom, readable or not (empty: none).
    const std::vector<Color32>& drawnTexels() const { return texels; }

    /// Coordinates outside the image wrap or clamp by wrapMode.
    Color GetPixel(int x, int y) const;
    /// u, v in 0..1 over the image, bilinear between texel centres.
    Color GetPixelBilinear(float u, float v) const;
    /// Out-of-range coordinates are ignored (logged).
    void SetPixel(int x, int y, const Color& color);
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    /// The array must hold width * height texels, row by row from the bottom (logged otherwise).
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels32(const std::vector<Color32>& colors);
    /// Sends the texels to the GPU; headless it only counts.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int applyCount() const { return applies; }
    /// New size; the texels are refilled with white.
    bool Resize(int width, int height);

private:
    bool ReadableOrLog(const char* what) const;
    int Wrap(int v, int size) const;

    TextureFormat textureFormat = TextureFormat::RGBA32;
    bool mips = true;
    bool readable = false;
    int applies = 0;
    std::vector<Color32> texels;
};

}  // namespace engine
