#pragma once
#include <epoxy/gl.h>

#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::gl {

/// A mesh on the GPU: one vertex buffer, one index range per sub-mesh.
struct GpuMesh {
    Ref<Mesh> mesh;
    unsigned long long version = ~0ull;
    GLuint vao = 0, vbo = 0, ibo = 0;
    struct Range {
        GLenum mode;
        GLsizei count;
        size_t offset;  ///< bytes into the index buffer
    };
    std::vector<Range> subMeshes;
};

/// Meshes and textures live on the GPU once and are sent again only when they change; entries of
/// released objects are dropped at the end of the frame.
class GpuCache {
public:
    ~GpuCache();
    /// Up to date; `uploads` counts the meshes sent this call.
    GpuMesh* Mesh(engine::Mesh* mesh, GLuint instanceBuffer, int& uploads);
    /// A white texel for a missing texture or one without texels.
    GLuint Texture(engine::Texture* texture);
    GLuint White();
    void DropReleased();

private:
    struct GpuTexture {
        Ref<engine::Texture> texture;
        int applies = -1;
        GLuint id = 0;
    };
    void Upload(GpuMesh& g);
    std::unordered_map<const engine::Mesh*, GpuMesh> meshes;
    std::unordered_map<const engine::Texture*, GpuTexture> textures;
    GLuint white = 0;
};

/// Instance attributes 4..7 of the bound vertex array: a model matrix per instance from the buffer,
/// starting `offset` bytes in.
void InstanceLayout(GLuint instanceBuffer, size_t offset = 0);

}  // namespace engine::gl
