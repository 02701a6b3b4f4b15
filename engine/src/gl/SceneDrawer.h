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

/// Draws the scene through every enabled camera (low depth first): mesh renderers in batches of
/// one mesh and material, then sprites, lines, trails and particles as camera-facing quads, with
/// one directional light, the ambient light and the scene's fog.
class SceneDrawer {
public:
    bool Init(std::string& error);
    ~SceneDrawer();
    /// Draws into the bound framebuffer of `width` x `height` pixels.
    void Draw(int width, int height, FrameStats& stats);
    GpuCache& cache() { return gpu; }

private:
    struct Instance {
        const Material* material;
        GpuMesh* mesh;
        int subMesh;
        Matrix4x4 model;
        float distance;
    };
    struct Quads {
        const Material* material;
        GLuint texture;
        size_t first, count;
    };
    void DrawCamera(Camera& camera, int width, int height, FrameStats& stats);
    void Collect(Camera& camera, FrameStats& stats);
    void CollectQuads(Renderer& r, const Camera& camera);
    void SetMaterial(const Material* material, GLuint texture);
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
};

}  // namespace engine::gl
