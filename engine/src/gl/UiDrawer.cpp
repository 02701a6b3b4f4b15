/*
 * Turns canvas trees into textured triangles and draws them in painter's order. Draw handles the
 * screen canvases in pixels and DrawWorld the world-space ones for one camera; each empties the
 * shared vertex and batch lists, fills them through Walk and hands them to Flush. Walk visits a
 * parent before its children, so children cover it, and the `world` flag tells it and ElementRect
 * which space is in use. Init must succeed before either is called.
 */
#include "gl/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "gl/GpuCache.h"

namespace engine::gl {

namespace {

// Location 1 is left out because the vertices carry a normal there that this shader does not need.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProj * vec4(aPos, 1.0);
}
)";

// A glyph atlas holds its coverage in the red channel, so text takes its colour from the vertex
// and scales only the alpha.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uAlphaTex;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    fragColor = uAlphaTex != 0 ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor;
}
)";

struct Run {
    std::string text;
    Color color;
    bool bold;
    int size;
};

/// Splits rich text into runs of one colour, weight and size; tags it does not know stay as text.
std::vector<Run> ParseRich(const std::string& s, const Color& base, int baseSize, bool rich) {
    std::vector<Run> runs;
    // The base style stays at the bottom of each stack. A closing tag with nothing left to close
    // is therefore not recognised and shows as text.
    std::vector<Color> colors{base};
    std::vector<int> sizes{baseSize};
    int bold = 0;
    std::string cur;
    // Must run before a style change, so that the text gathered so far keeps the old style:
    // "a<b>c</b>" gives a plain "a" and a bold "c".
    auto flush = [&] {
        if (!cur.empty()) runs.push_back({cur, colors.back(), bold > 0, sizes.back()});
        cur.clear();
    };
    for (size_t i = 0; i < s.size(); ++i) {
        if (rich && s[i] == '<') {
            size_t end = s.find('>', i);
            if (end != std::string::npos) {
                // Italic tags are swallowed without effect. A colour tag's alpha is multiplied by
                // the base alpha, so coloured parts fade along with the rest of the text.
                std::string tag = s.substr(i + 1, end - i - 1);
                bool known = true;
                Color c;
                if (tag == "b")
                    flush(), ++bold;
                else if (tag == "/b")
                    flush(), bold = std::max(0, bold - 1);
                else if (tag == "i" || tag == "/i") {
                } else if (tag.rfind("color=", 0) == 0 && TryParseHtmlString(tag.substr(6), c))
                    flush(), colors.push_back(Color(c.r, c.g, c.b, c.a * base.a));
                else if (tag == "/color" && colors.size() > 1)
                    flush(), colors.pop_back();
                else if (tag.rfind("size=", 0) == 0 && std::atoi(tag.c_str() + 5) > 0)
                    flush(), sizes.push_back(std::atoi(tag.c_str() + 5));
                else if (tag == "/size" && sizes.size() > 1)
                    flush(), sizes.pop_back();
                else
                    known = false;
                if (known) {
                    // The loop's own increment then steps past the '>'.
                    i = end;
                    continue;
                }
            }
        }
        // For an unknown tag only the '<' is taken as text and scanning goes on behind it, so
        // "<x<b>" shows "<x" and still turns bold on.
        cur += s[i];
    }
    flush();
    return runs;
}

/// Next code point of UTF-8 text (invalid bytes read as themselves).
int NextCodepoint(const std::string& s, size_t& i) {
    // The caller must make sure that `i` is inside the string. At least one byte is consumed, so
    // loops over the text come to an end.
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80 || i >= s.size()) return c;
    // The lead byte's high bits tell how many bytes follow, and each of those adds six bits. C3 A9
    // has one: 3 * 64 + 41 = 233. A sequence cut off by the end of the string stops there.
    int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
    int cp = c & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

}  // namespace

bool UiDrawer::Init(GpuCache& cache, std::string& error) {
    // Borrowed, not owned: the cache has to outlive the drawing done here.
    gpu = &cache;
    program = BuildProgram(kVertex, kFragment, error);
    if (!program) return false;
    projLoc = glGetUniformLocation(program, "uProj");
    texLoc = glGetUniformLocation(program, "uTex");
    alphaLoc = glGetUniformLocation(program, "uAlphaTex");
    array.Create();
    return true;
}

UiDrawer::~UiDrawer() {
    if (program) glDeleteProgram(program);
}

void UiDrawer::Draw(int width, int height, FrameStats& stats) {
    verts.clear();
    batches.clear();
    world = false;
    std::vector<Canvas*> canvases;
    // Nested canvases are left out because Walk reaches them through their root.
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->IsActiveAndEnabled() && c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace)
            canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) {
        // The canvas is fitted first because Walk reads element rectangles that depend on it.
        c->FitToScreen();
        Walk(*c->transform(), 1.0f, stats);
    }
    if (batches.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    // One unit is one pixel, with the origin at the bottom left.
    Flush(Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1), stats);
}

void UiDrawer::DrawWorld(const Camera& camera, FrameStats& stats) {
    verts.clear();
    batches.clear();
    world = true;
    Vector3 eye = camera.transform()->position();
    std::vector<std::pair<float, Canvas*>> canvases;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->IsActiveAndEnabled() && c->isRootCanvas() && c->renderMode == RenderMode::WorldSpace &&
            (camera.cullingMask.value & (1 << (c->gameObject()->layer & 31))) != 0)
            canvases.emplace_back(Vector3::Distance(c->transform()->position(), eye), c);
    // Canvases do not write depth, so the farthest must be drawn first for nearer ones to cover
    // it.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [_, c] : canvases) Walk(*c->transform(), 1.0f, stats);
    world = false;
    if (batches.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Scene geometry in front still hides a canvas. Writing is switched back on afterwards, or the
    // next camera could not clear its depth.
    glDepthMask(GL_FALSE);
    Flush(camera.projectionMatrix() * camera.worldToCameraMatrix(), stats);
    glDepthMask(GL_TRUE);
}

void UiDrawer::Flush(const Matrix4x4& viewProjection, FrameStats& stats) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque picture stays opaque: alpha 0.5 over 1 gives 0.5
    // + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glUniformMatrix4fv(projLoc, 1, GL_FALSE, viewProjection.m);
    glUniform1i(texLoc, 0);
    array.Fill(verts.data(), verts.size());
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& b : batches) {
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glUniform1i(alphaLoc, b.alphaTexture ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// World canvases use the element's local rectangle, which Walk places later; screen canvases use
// pixels right away.
Rect UiDrawer::ElementRect(Graphic& graphic) const {
    RectTransform* rt = graphic.rectTransform();
    return world ? rt->rect() : rt->ScreenRect();
}

void UiDrawer::Walk(Transform& t, float alpha, FrameStats& stats) {
    GameObject* g = t.gameObject();
    // Returning here leaves out the whole subtree, as does the disabled nested canvas below.
    if (!g->activeSelf()) return;
    auto* nested = g->GetComponent<Canvas>();
    if (nested && !nested->IsActiveAndEnabled()) return;
    // A widget tints its target graphic by its state.
    Color tint = Color::white();
    const std::string* shown = nullptr;
    // Not being interactable takes precedence over being pressed. With several widgets on one
    // object, the last one that sets a tint decides.
    for (auto& c : g->Components()) {
        auto* s = dynamic_cast<Selectable*>(c.get());
        if (!s || !s->IsActiveAndEnabled()) continue;
        if (!s->interactable)
            tint = Color(0.78f, 0.78f, 0.78f, 0.5f);
        else if (s->IsPressed())
            tint = Color(0.78f, 0.78f, 0.78f, 1.0f);
        if (auto* field = dynamic_cast<InputField*>(s); field && !field->text().empty())
            shown = &field->text();
    }
    tint.a *= alpha;
    // Marks where this object's own vertices begin, so that the placement below moves those and no
    // others. The children are walked after it and placed by their own transforms.
    size_t first = verts.size();
    for (auto& c : g->Components()) {
        if (c->IsDestroyed()) continue;
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        if (!graphic->rectTransform()) continue;
        if (auto* text = dynamic_cast<Text*>(graphic)) {
            DrawText(*text, tint, nullptr);
            // Almost invisible text is still drawn but not reported in the statistics.
            if (!text->text.empty() && text->color.a * tint.a > 0.01f) stats.texts.push_back(text->text);
        } else if (dynamic_cast<Image*>(graphic) || dynamic_cast<RawImage*>(graphic)) {
            DrawImage(*graphic, tint);
            auto* image = dynamic_cast<Image*>(graphic);
            if (graphic->color.a * tint.a > 0.01f)
                stats.images.push_back(
                    {g->name, image && image->sprite.Alive() ? image->sprite->GetName() : std::string()});
        }
    }
    if (shown)
        for (auto& c : g->Components())
            if (auto* field = dynamic_cast<InputField*>(c.get());
                field && field->textComponent.Alive() && field->textComponent->rectTransform()) {
                // White keeps the typed text at its own colour, whatever the state of the field.
                DrawText(*field->textComponent, Color::white(), shown);
                stats.texts.push_back(*shown);
            }
    // A world canvas's elements are laid out in their own rectangle, then placed by their transform.
    if (world && verts.size() > first) {
        Matrix4x4 place = t.localToWorldMatrix();
        for (size_t i = first; i < verts.size(); ++i) {
            Vector3 p = place.MultiplyPoint3x4(Vector3(verts[i].px, verts[i].py, 0));
            verts[i].px = p.x, verts[i].py = p.y, verts[i].pz = p.z;
        }
    }
    for (int i = 0; i < t.childCount(); ++i) Walk(*t.GetChild(i), alpha, stats);
}

// Call it after the vertices are appended, since the start of a new batch is counted back from the
// end. Only the last batch can be extended, because joining an earlier one would change what
// covers what. Two glyphs from one atlas become one batch of 12 vertices.
void UiDrawer::Push(GLuint texture, bool alphaTexture, size_t added) {
    if (!batches.empty() && batches.back().texture == texture && batches.back().alphaTexture == alphaTexture)
        batches.back().count += added;
    else
        batches.push_back({texture, alphaTexture, verts.size() - added, added});
}

void UiDrawer::Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                    const Color& c, GLuint texture, bool alphaTexture) {
    auto v = [&](float x, float y, float u, float w) {
        verts.push_back({x, y, 0, 0, 0, 1, u, w, c.r, c.g, c.b, c.a});
    };
    v(x0, y0, u0, v0), v(x1, y0, u1, v0), v(x1, y1, u1, v1);
    v(x0, y0, u0, v0), v(x1, y1, u1, v1), v(x0, y1, u0, v1);
    Push(texture, alphaTexture, 6);
}

// `xy` and `uv` each hold three pairs, one pair per corner.
void UiDrawer::Triangle(const float* xy, const float* uv, const Color& c, GLuint texture) {
    for (int k = 0; k < 3; ++k)
        verts.push_back({xy[k * 2], xy[k * 2 + 1], 0, 0, 0, 1, uv[k * 2], uv[k * 2 + 1], c.r, c.g, c.b, c.a});
    Push(texture, false, 3);
}

void UiDrawer::DrawImage(Graphic& graphic, const Color& tint) {
    Rect r = ElementRect(graphic);
    Color c = graphic.color * tint;
    auto* image = dynamic_cast<Image*>(&graphic);
    Sprite* sprite = image ? image->sprite.Alive() : nullptr;
    Texture2D* tex = sprite ? sprite->texture.Alive() : nullptr;
    // Without a sprite texture this is the white texel, so the rectangle is filled with the plain
    // colour.
    GLuint id = gpu->Texture(tex);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (tex && tex->width() > 0 && tex->height() > 0) {
        Rect tr = sprite->textureRect();
        float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        u0 = tr.x / tw, v0 = tr.y / th, u1 = (tr.x + tr.width) / tw, v1 = (tr.y + tr.height) / th;
    }
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    if (!image || image->type != ImageType::Filled || image->fillAmount >= 1.0f) {
        Quad(x0, y0, x1, y1, u0, v0, u1, v1, c, id, false);
        return;
    }
    float f = Mathf::Clamp01(image->fillAmount);
    if (f <= 0.0f) return;
    if (image->fillMethod == FillMethod::Horizontal) {
        // Rectangle and texture are cut by the same share, so the picture is uncovered and not
        // squeezed: 0.25 of 200 pixels shows 50 pixels and the first quarter of the texture.
        Quad(x0, y0, x0 + (x1 - x0) * f, y1, u0, v0, u0 + (u1 - u0) * f, v1, c, id, false);
        return;
    }
    if (image->fillMethod == FillMethod::Vertical) {
        Quad(x0, y0, x1, y0 + (y1 - y0) * f, u0, v0, u1, v0 + (v1 - v0) * f, c, id, false);
        return;
    }
    // Radial fills: a fan around the pivot corner (90), the bottom middle (180) or the centre
    // (360), clockwise from the left (90, 180) or from the bottom (360).
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, start = -Mathf::PI * 0.5f, sweep = 2.0f * Mathf::PI;
    if (image->fillMethod == FillMethod::Radial90)
        cx = x0, cy = y0, start = Mathf::PI * 0.5f, sweep = Mathf::PI * 0.5f;
    if (image->fillMethod == FillMethod::Radial180) cy = y0, start = Mathf::PI, sweep = Mathf::PI;
    // Finds where a ray from the pivot leaves the rectangle, by taking the nearer of the vertical
    // and the horizontal side it heads for. A ray almost parallel to a side would divide by nearly
    // zero, so that side counts as endlessly far. From the centre of a 100 x 50 rectangle, angle 0
    // gives tx = 50 and the middle of the right edge.
    auto boundary = [&](float angle, float& px, float& py) {
        float dx = std::cos(angle), dy = std::sin(angle);
        float tx = dx > 1e-6f ? (x1 - cx) / dx : dx < -1e-6f ? (x0 - cx) / dx : 1e30f;
        float ty = dy > 1e-6f ? (y1 - cy) / dy : dy < -1e-6f ? (y0 - cy) / dy : 1e30f;
        float t = std::min(tx, ty);
        px = cx + dx * t, py = cy + dy * t;
    };
    // Texture coordinates follow the position in the full rectangle, so the picture stays put
    // while the fill grows.
    auto uvAt = [&](float px, float py, float* out) {
        out[0] = u0 + (u1 - u0) * (px - x0) / std::max(x1 - x0, 1e-6f);
        out[1] = v0 + (v1 - v0) * (py - y0) / std::max(y1 - y0, 1e-6f);
    };
    const int steps = 64;
    float prevX, prevY;
    boundary(start, prevX, prevY);
    for (int k = 1; k <= steps; ++k) {
        // With y up, a falling angle turns clockwise. A 360 fill of 0.5 goes from the bottom
        // through the left to the top and covers the left half.
        float a = start - sweep * f * static_cast<float>(k) / steps;
        float px, py;
        boundary(a, px, py);
        float xy[6] = {cx, cy, prevX, prevY, px, py}, uv[6];
        uvAt(cx, cy, uv), uvAt(prevX, prevY, uv + 2), uvAt(px, py, uv + 4);
        Triangle(xy, uv, c, id);
        prevX = px, prevY = py;
    }
}

void UiDrawer::DrawText(Text& text, const Color& tint, const std::string* shown) {
    Rect r = ElementRect(text);
    Font* font = text.font.Alive();
    std::string file = font ? font->file : std::string();
    // The component's size comes first, then the font's, then 14.
    int baseSize = text.fontSize > 0 ? text.fontSize : (font ? font->fontSize : 14);
    std::vector<Run> runs =
        ParseRich(shown ? *shown : text.text, text.color * tint, baseSize, text.supportRichText);
    // Lay out words into lines that fit the rectangle's width.
    struct Glyph {
        int cp;
        const FontAtlas* atlas;
        Color color;
        float x;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0, height = 0, ascent = 0;
    };
    std::vector<Line> lines(1);
    // Index and x of the first glyph after the last space on the current line. Index 0 means the
    // line has no place to break yet.
    size_t wordStart = 0;
    float wordX = 0;
    for (const Run& run : runs) {
        const FontAtlas* atlas = fonts.Get(file, run.bold, run.size);
        if (!atlas) return;
        for (size_t i = 0; i < run.text.size();) {
            int cp = NextCodepoint(run.text, i);
            Line* line = &lines.back();
            if (cp == '\n') {
                lines.emplace_back();
                wordStart = 0, wordX = 0;
                continue;
            }
            line->height = std::max(line->height, atlas->lineHeight);
            line->ascent = std::max(line->ascent, atlas->ascent);
            float adv = atlas->Advance(cp);
            // A space does not start a new line, even beyond the right edge; it only marks where
            // the next word begins.
            if (cp == ' ') {
                line->glyphs.push_back({cp, atlas, run.color, line->width});
                line->width += adv;
                wordStart = line->glyphs.size(), wordX = line->width;
                continue;
            }
            // With glyphs 10 wide and a width of 75, "aaa bbbb" breaks at the fourth b, as 70 + 10
            // > 75. The three b's before it move down to x 0, 10 and 20, and the first line
            // shrinks to 30. A word with no space before it on its line runs over the edge instead
            // of being split.
            if (line->width + adv > r.width && wordStart > 0) {
                // The word moves to a new line.
                Line next;
                for (size_t k = wordStart; k < line->glyphs.size(); ++k) {
                    Glyph g = line->glyphs[k];
                    g.x -= wordX;
                    next.glyphs.push_back(g);
                }
                next.width = line->width - wordX;
                next.height = line->height, next.ascent = line->ascent;
                // The line ends before the space that came before the word.
                line->width = line->glyphs[wordStart - 1].x;
                line->glyphs.resize(wordStart - 1);
                lines.push_back(std::move(next));
                // push_back may have moved the lines, so the old pointer must not be used any
                // more.
                line = &lines.back();
                wordStart = 0, wordX = 0;
            }
            line->glyphs.push_back({cp, atlas, run.color, line->width});
            line->width += adv;
        }
    }
    float total = 0;
    for (auto& l : lines) {
        // A line without glyphs takes the base font's height, so blank lines keep their room.
        if (l.height == 0) {
            const FontAtlas* a = fonts.Get(file, false, baseSize);
            if (a) l.height = a->lineHeight, l.ascent = a->ascent;
        }
        total += l.height;
    }
    int anchor = static_cast<int>(text.alignment);
    int column = anchor % 3, row = anchor / 3;
    float top = r.y + r.height;  // screen y of the first line's top
    // y grows upwards, so the block's top lies half its height above the middle: a 40 high block
    // in a rectangle from 0 to 100 starts at 70. At the bottom it would start at 40.
    if (row == 1) top = r.y + (r.height + total) * 0.5f;
    if (row == 2) top = r.y + total;
    for (const Line& l : lines) {
        float x = r.x;
        if (column == 1) x = r.x + (r.width - l.width) * 0.5f;
        if (column == 2) x = r.x + r.width - l.width;
        float baseline = top - l.ascent;
        for (const Glyph& g : l.glyphs) {
            if (g.cp == ' ') continue;
            // The pen starts at zero for each glyph because the layout above has already fixed its
            // x.
            float penX = 0;
            stbtt_aligned_quad q;
            g.atlas->Quad(g.cp, penX, 0, q);
            // Glyph quads run y down from the baseline.
            Quad(x + g.x + q.x0, baseline - q.y1, x + g.x + q.x1, baseline - q.y0, q.s0, q.t1, q.s1, q.t0,
                 g.color, g.atlas->texture(), true);
        }
        top -= l.height;
    }
}

}  // namespace engine::gl
