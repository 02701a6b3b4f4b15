/*
 * Turns TrueType files into glyph textures and keeps them for reuse. FontCache::Get picks a face
 * name, FindFace turns it into a path, and FontAtlas::Build packs the glyphs and uploads them.
 * Quad and Advance then read the packed glyph table, so they need a Build that returned true. A
 * face that fails to load is remembered, and callers get the default face in its place.
 */
#include "gl/FontAtlas.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/system/Application.h"

namespace engine::gl {

namespace {
const char* kSystemFolder = "/usr/share/fonts/truetype/dejavu/";

// A copy under the data path wins over the system one. The system path is returned unchecked, so a
// face missing from both places shows up as Build failing to open it.
std::string FindFace(const std::string& file) {
    std::string local = Application::dataPath() + "/resources/fonts/" + file;
    if (std::filesystem::exists(local)) return local;
    return kSystemFolder + file;
}
}  // namespace

FontAtlas::~FontAtlas() {
    if (tex) glDeleteTextures(1, &tex);
}

bool FontAtlas::Build(const std::string& path, int pixelSize) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size = pixelSize;
    chars.assign(kCount, stbtt_packedchar{});
    // Tries 256, 512, 1024, 2048 and 4096 texels a side and keeps the first square that holds
    // every glyph. texSize must stay at the value that worked, because Quad divides by it to get
    // texture coordinates.
    for (texSize = 256; texSize <= 4096; texSize *= 2) {
        std::vector<unsigned char> pixels(static_cast<size_t>(texSize) * static_cast<size_t>(texSize));
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, pixels.data(), texSize, texSize, 0, 1, nullptr)) return false;
        int ok = stbtt_PackFontRange(&pack, data.data(), 0, static_cast<float>(pixelSize), kFirst, kCount,
                                     chars.data());
        stbtt_PackEnd(&pack);
        if (!ok) continue;
        stbtt_fontinfo info;
        if (!stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) return false;
        int a = 0, d = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &a, &d, &gap);
        // The font's descent is negative, hence a - d. With a = 1900, d = -500, gap = 0 and 24
        // pixels, scale is 24 / 2400 = 0.01, so ascent is 19 and lineHeight 24.
        float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
        ascent = static_cast<float>(a) * scale;
        lineHeight = static_cast<float>(a - d + gap) * scale;
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texSize, texSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return true;
    }
    return false;
}

bool FontAtlas::Quad(int codepoint, float& x, float y, stbtt_aligned_quad& q) const {
    bool known = codepoint >= kFirst && codepoint < kFirst + kCount;
    // The table starts at kFirst: 'A' (65) is entry 33, while 256 is out of range and takes the
    // entry of '?', 31.
    int index = (known ? codepoint : '?') - kFirst;
    stbtt_GetPackedQuad(chars.data(), texSize, texSize, index, &x, &y, &q, 0);
    return known;
}

float FontAtlas::Advance(int codepoint) const {
    bool known = codepoint >= kFirst && codepoint < kFirst + kCount;
    return chars[static_cast<size_t>((known ? codepoint : '?') - kFirst)].xadvance;
}

const FontAtlas* FontCache::Get(const std::string& file, bool bold, int pixelSize) {
    std::string face = file.empty() ? (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf") : file;
    std::string key = face + "#" + std::to_string(pixelSize);
    if (auto it = atlases.find(key); it != atlases.end()) return it->second.get();
    // Failure is kept per face, not per size, so a failed face is not read again for a new size.
    // The retry passes an empty name, which makes face differ from file; if the default face has
    // failed too, the result is nullptr instead of endless recursion.
    if (failed.count(face)) return face == file ? Get("", bold, pixelSize) : nullptr;
    auto atlas = std::make_unique<FontAtlas>();
    if (!atlas->Build(FindFace(face), pixelSize)) {
        Log::Error("fonts: cannot load the face '" + face + "'; texts using it fall back to DejaVu Sans");
        failed[face] = true;
        return face == file ? Get("", bold, pixelSize) : nullptr;
    }
    return (atlases[key] = std::move(atlas)).get();
}

}  // namespace engine::gl
