#include "gl/GpuCache.h"

#include "engine/render/Texture2D.h"
#include "gl/GlProgram.h"

namespace engine::gl {

// Feeds 16 floats per instance to attributes 4 to 7, following the 0 to 3 that VertexLayout uses.
// Each attribute takes four floats: with offset 128, attribute 6 starts at 128 + 2 * 16 = 160. The
// settings go into the bound vertex array, and instanceBuffer is left as the bound array buffer.
void InstanceLayout(GLuint instanceBuffer, size_t offset) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (int c = 0; c < 4; ++c) {
        GLuint loc = static_cast<GLuint>(4 + c);
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                              reinterpret_cast<const void*>(offset + c * 4 * sizeof(float)));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(loc, 1);
    }
}

GpuCache::~GpuCache() {
    for (auto& [_, g] : meshes) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    for (auto& [_, t] : textures) glDeleteTextures(1, &t.id);
    if (white) glDeleteTextures(1, &white);
}

// Returns nullptr for a null or empty mesh, so callers must check. The instance buffer is wired in
// only when the entry is first created; later calls for the same mesh keep that wiring. uploads
// goes up by one each time data is sent.
GpuMesh* GpuCache::Mesh(engine::Mesh* mesh, GLuint instanceBuffer, int& uploads) {
    if (!mesh || mesh->vertexCount() == 0) return nullptr;
    GpuMesh& g = meshes[mesh];
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        VertexLayout();
        InstanceLayout(instanceBuffer);
        // The element buffer binding belongs to the vertex array, so it is made while g.vao is
        // bound, and the array is unbound before anything else can change it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBindVertexArray(0);
    }
    // A new object at a reused address is a different mesh.
    if (g.mesh.get() != mesh || g.version != mesh->version()) {
        // Must be set before Upload, which reads the mesh through this reference.
        g.mesh = Ref<engine::Mesh>(mesh);
        Upload(g);
        ++uploads;
    }
    return &g;
}

// Rebuilds both buffers and the sub-mesh list from scratch. All sub-meshes share one index buffer,
// each remembering its draw mode, index count and starting byte.
void GpuCache::Upload(GpuMesh& g) {
    const engine::Mesh& m = *g.mesh;
    g.version = m.version();
    size_t n = m.vertices().size();
    const auto& normals = m.normals();
    const auto& uv = m.uv();
    const auto& colors = m.colors();
    std::vector<Vertex> verts(n);
    for (size_t i = 0; i < n; ++i) {
        Vertex& v = verts[i];
        const Vector3& p = m.vertices()[i];
        v.px = p.x, v.py = p.y, v.pz = p.z;
        // Normals, uvs and colours may be shorter than the vertex list; the missing ones get an
        // upward normal, a default uv and white, so every attribute has a value.
        Vector3 nn = i < normals.size() ? normals[i] : Vector3(0, 1, 0);
        v.nx = nn.x, v.ny = nn.y, v.nz = nn.z;
        Vector2 t = i < uv.size() ? uv[i] : Vector2();
        v.u = t.x, v.v = t.y;
        Color c = i < colors.size() ? colors[i] : Color::white();
        v.r = c.r, v.g = c.g, v.b = c.b, v.a = c.a;
    }
    std::vector<GLuint> indices;
    g.subMeshes.clear();
    for (int s = 0; s < m.subMeshCount(); ++s) {
        const auto& list = m.GetIndices(s);
        GLenum mode = GL_TRIANGLES;
        switch (m.GetTopology(s)) {
            case MeshTopology::Lines:
                mode = GL_LINES;
                break;
            case MeshTopology::LineStrip:
                mode = GL_LINE_STRIP;
                break;
            case MeshTopology::Points:
                mode = GL_POINTS;
                break;
            default:
                break;
        }
        // The offset is in bytes while the count is in indices. If the first sub-mesh wrote 6
        // indices, the second starts at byte 24, and its count is the new total minus 24 / 4.
        size_t offset = indices.size() * sizeof(GLuint);
        if (m.GetTopology(s) == MeshTopology::Quads) {
            // Each quad becomes two triangles sharing the diagonal from its first to its third
            // corner: 0 1 2 3 gives 0 1 2 and 0 2 3. One to three leftover indices are dropped,
            // and writing the test as q + 3 keeps an empty list from wrapping below zero.
            for (size_t q = 0; q + 3 < list.size(); q += 4) {
                const int* k = &list[q];
                for (int idx : {k[0], k[1], k[2], k[0], k[2], k[3]})
                    indices.push_back(static_cast<GLuint>(idx));
            }
        } else {
            for (int idx : list) indices.push_back(static_cast<GLuint>(idx));
        }
        g.subMeshes.push_back({mode, static_cast<GLsizei>(indices.size() - offset / sizeof(GLuint)), offset});
    }
    // Mesh may have left the instance buffer bound here through InstanceLayout, so the vertex
    // buffer is bound again before sending.
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(),
                 m.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    // Binding the vertex array first keeps the element buffer change inside this mesh's own array.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

GLuint GpuCache::White() {
    if (!white) {
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        const unsigned char texel[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
        // GL's default minifying filter expects mipmaps, and this texture has a single level;
        // without this setting it would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white;
}

// Anything that is not a Texture2D, null included, and any texture whose texel count is not width
// times height gets the white texel, so the upload below never reads past the end of the texels.
GLuint GpuCache::Texture(engine::Texture* texture) {
    auto* t2d = dynamic_cast<Texture2D*>(texture);
    if (!t2d || t2d->drawnTexels().size() != static_cast<size_t>(t2d->width()) * t2d->height())
        return White();
    GpuTexture& g = textures[texture];
    if (g.texture.get() == texture && g.applies == t2d->applyCount() && g.id) return g.id;
    g.texture = Ref<engine::Texture>(texture);
    g.applies = t2d->applyCount();
    // An existing GL name is reused, so a changed texture gets new contents under the same id.
    if (!g.id) glGenTextures(1, &g.id);
    const std::vector<Color32>& texels = t2d->drawnTexels();
    glBindTexture(GL_TEXTURE_2D, g.id);
    // Texel rows run from the bottom, as GL expects.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2d->width(), t2d->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    bool point = texture->filterMode == FilterMode::Point;
    // Point filtering overrides the mip chain. The levels are generated after the base image is
    // sent, since they are computed from it.
    bool mips = t2d->mipChain() && !point;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    GLint wrap = texture->wrapMode == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                 : texture->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT
                                                                : GL_MIRRORED_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return g.id;
}

// Entries are erased while walking, so the loop continues from the iterator erase returns. A
// GpuMesh pointer obtained earlier from Mesh is no longer valid once its entry is dropped here.
void GpuCache::DropReleased() {
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.mesh.get() && it->second.mesh.IsAlive()) {
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ibo);
        it = meshes.erase(it);
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.texture.IsAlive()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        it = textures.erase(it);
    }
}

}  // namespace engine::gl
