#pragma once
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/window/GameWindow.h"
#include "gl/GlProgram.h"
#include "gl/GpuCache.h"

namespace engine {
class Camera;
class Material;
class Renderer;
}  // namespace engine

namespace engine::gl {

class UiDrawer;

/// Draws the scene through every enabled camera (low depth first): mesh renderers in batches of
/// one mesh and material, then sprites, lines, trails and particles as camera-facing quads, with
/// one directional light, the ambient light and the scene's fog.
class SceneDrawer {
public:
    bool Init(std::string& error);
    ~SceneDrawer();
    /// Draws into the bound framebuffer of `width` x `height` pixels. The coverage picture paints
    /// each renderer in one flat colour, its number in `coverageRenderers()` plus one (0: none),
    /// unlit, unfogged and without canvases.
    void Draw(int width, int height, FrameStats& stats, bool coverage = false);
    const std::vector<const Renderer*>& coverageRenderers() const { return numbered; }
    GpuCache& cache() { return gpu; }
    /// Draws the world-space canvases into each camera's picture.
    void SetWorldUi(UiDrawer* drawer) { worldUi = drawer; }

private:
    struct Instance {
        const Renderer* renderer;
        const Material* material;
        GpuMesh* mesh;
        int subMesh;
        Matrix4x4 model;
        float distance;
    };
    struct Quads {
        const Renderer* renderer;
        const Material* material;
        GLuint texture;
        size_t first, count;
    };
    void DrawCamera(Camera& camera, int width, int height, FrameStats& stats);
    void Collect(Camera& camera, FrameStats& stats);
    void CollectQuads(Renderer& r, const Camera& camera);
    void SetMaterial(const Material* material, GLuint texture, const Renderer* renderer);
    void DrawInstances(const std::vector<Instance>& list, bool sorted, FrameStats& stats);
    void DrawQuads(FrameStats& stats);

    GpuCache gpu;
    GLuint program = 0;
    GLuint instanceBuffer = 0;
    StreamArray quadArray;
    std::vector<Instance> opaque, transparent;
    std::vector<Vertex> quadVerts;
    std::vector<Quads> quads;
    std::vector<float> instanceData;
    Vector3 cameraRight, cameraUp, cameraForward, cameraPosition;
    int frame = 0;
    UiDrawer* worldUi = nullptr;
    bool coverage = false;
    std::vector<const Renderer*> numbered;
};

}  // namespace engine::gl
