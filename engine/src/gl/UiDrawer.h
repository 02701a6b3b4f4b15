#pragma once
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/window/GameWindow.h"
#include "gl/FontAtlas.h"
#include "gl/GlProgram.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
class Text;
class Transform;
}  // namespace engine

namespace engine::gl {

class GpuCache;

/// Draws the screen-space canvases over the scene, lowest sorting order first, each element in
/// hierarchy order: images (sprite, colour, fill), raw images, texts with rich-text colour, bold
/// and size, and the widget states (pressed and not interactable tint their graphic). World-space
/// canvases are drawn by each camera that sees their layer, in the scene's depth.
class UiDrawer {
public:
    bool Init(GpuCache& cache, std::string& error);
    ~UiDrawer();
    void Draw(int width, int height, FrameStats& stats);
    /// The world-space canvases through `camera` (its viewport bound), far to near, depth-tested
    /// against the scene without writing depth.
    void DrawWorld(const Camera& camera, FrameStats& stats);

private:
    struct Batch {
        GLuint texture;
        bool alphaTexture;
        size_t first, count;
    };
    void Walk(Transform& t, float alpha, FrameStats& stats);
    /// Draws the collected batches with `viewProjection`.
    void Flush(const Matrix4x4& viewProjection, FrameStats& stats);
    Rect ElementRect(Graphic& graphic) const;
    void DrawImage(Graphic& graphic, const Color& tint);
    void DrawText(Text& text, const Color& tint, const std::string* shown);
    void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& c,
              GLuint texture, bool alphaTexture);
    void Triangle(const float* xy, const float* uv, const Color& c, GLuint texture);
    void Push(GLuint texture, bool alphaTexture, size_t added);

    GpuCache* gpu = nullptr;
    FontCache fonts;
    GLuint program = 0;
    StreamArray array;
    GLint projLoc = -1, texLoc = -1, alphaLoc = -1;
    std::vector<Vertex> verts;
    std::vector<Batch> batches;
    /// Elements are laid out in their own rectangle and placed in the world (world canvases).
    bool world = false;
};

}  // namespace engine::gl
