#pragma once
#include <epoxy/gl.h>
#include <stb/stb_truetype.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::gl {

/// A typeface rasterised at one pixel size into a one-channel texture (Latin-1).
class FontAtlas {
public:
    static constexpr int kFirst = 32, kCount = 224;
    /// False when the file cannot be read or packed.
    bool Build(const std::string& path, int pixelSize);
    ~FontAtlas();
    GLuint texture() const { return tex; }
    /// Glyph quad for a code point at pen (x, y down), advancing x; false for a code point not in
    /// the atlas (drawn as '?').
    bool Quad(int codepoint, float& x, float y, stbtt_aligned_quad& q) const;
    float Advance(int codepoint) const;
    float ascent = 0, lineHeight = 0;
    int size = 0;

private:
    std::vector<stbtt_packedchar> chars;
    GLuint tex = 0;
    int texSize = 0;
};

/// Atlases by face file and size; faces come from assets/resources/fonts, then the system's
/// DejaVu folder.
class FontCache {
public:
    /// nullptr when no face could be loaded (logged once per file).
    const FontAtlas* Get(const std::string& file, bool bold, int pixelSize);

private:
    std::map<std::string, std::unique_ptr<FontAtlas>> atlases;
    std::map<std::string, bool> failed;
};

}  // namespace engine::gl
