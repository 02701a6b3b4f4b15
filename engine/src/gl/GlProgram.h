#pragma once
#include <epoxy/gl.h>

#include <string>

namespace engine::gl {

/// A linked vertex + fragment program; 0 (with the compiler's log in `error`) when it fails.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

/// Interleaved vertex of every drawn triangle: position, normal, uv, colour.
struct Vertex {
    float px, py, pz;
    float nx, ny, nz;
    float u, v;
    float r, g, b, a;
};

/// Points the vertex attributes 0..3 of the bound array buffer at Vertex fields.
void VertexLayout();

/// A vertex array over one buffer of Vertex, refilled every frame.
struct StreamArray {
    GLuint vao = 0, vbo = 0;
    void Create();
    ~StreamArray();
    /// Binds both and sends the vertices.
    void Fill(const Vertex* data, size_t count);
};

}  // namespace engine::gl
