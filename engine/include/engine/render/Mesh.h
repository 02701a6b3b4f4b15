#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Object.h"

namespace engine {

enum class IndexFormat { UInt16, UInt32 };
enum class MeshTopology { Triangles = 0, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::IndexFormat, {0, "UInt16"}, {1, "UInt32"})

namespace engine {

/// Vertex data and index lists (one per sub-mesh). Every per-vertex channel is either empty or
/// holds one entry per vertex: a channel of another length, or indices past the last vertex, are
/// refused with a logged error and leave the mesh as it was. New vertices of another count drop
/// the channels that no longer fit.
class Mesh : public Object {
    VANTREL_TYPE(Mesh, Object)

    std::string name;

    const std::string& GetName() const override { return name; }

    /// A mesh in the current asset store.
    static Mesh* Create(const std::string& name = std::string());
    /// A copy of everything in `source` (what a mesh filter makes for its own mesh).
    static Mesh* Create(const Mesh& source);

    int vertexCount() const { return static_cast<int>(verts.size()); }
    const std::vector<Vector3>& vertices() const { return verts; }
    /// Refused when the indices reference vertices past the new count.
    bool SetVertices(const std::vector<Vector3>& v);
    const std::vector<Vector3>& normals() const { return norms; }
    bool SetNormals(const std::vector<Vector3>& n);
    const std::vector<Vector4>& tangents() const { return tans; }
    bool SetTangents(const std::vector<Vector4>& t);
    /// One colour channel, readable either way.
    const std::vector<Color>& colors() const { return cols; }
    std::vector<Color32> colors32() const;
    bool SetColors(const std::vector<Color>& c);
    bool SetColors(const std::vector<Color32>& c);
    const std::vector<Vector2>& uv() const { return uvs[0]; }
    bool SetUV(const std::vector<Vector2>& u) { return SetUVs(0, u); }
    const std::vector<Vector2>& uv2() const { return uvs[1]; }
    bool SetUV2(const std::vector<Vector2>& u) { return SetUVs(1, u); }
    /// Channels 0..3.
    bool SetUVs(int channel, const std::vector<Vector2>& u);
    const std::vector<Vector2>& GetUVs(int channel) const;

    /// All sub-meshes' triangles in order (setting them makes a single sub-mesh).
    std::vector<int> triangles() const;
    bool SetTriangles(const std::vector<int>& t) { return SetTriangles(t, 0, true, 0, true); }
    /// `calculateBounds` refreshes the bounds; `baseVertex` is added to each index.
    bool SetTriangles(const std::vector<int>& t, int submesh, bool calculateBounds = true, int baseVertex = 0,
                      bool replaceAll = false);
    bool SetIndices(const std::vector<int>& indices, MeshTopology topology, int submesh,
                    bool calculateBounds = true);
    const std::vector<int>& GetTriangles(int submesh) const;
    const std::vector<int>& GetIndices(int submesh) const { return GetTriangles(submesh); }
    MeshTopology GetTopology(int submesh) const;
    int subMeshCount() const { return static_cast<int>(subMeshes.size()); }
    /// Growing adds empty sub-meshes; shrinking drops the last ones.
    void SetSubMeshCount(int count);

    IndexFormat indexFormat() const { return format; }
    /// 16-bit indices hold at most 65535 vertices; switching to them with more is refused.
    bool SetIndexFormat(IndexFormat f);

    const Bounds& bounds() const { return box; }
    void SetBounds(const Bounds& b) { box = b; }
    void RecalculateBounds();
    /// Area-weighted face normals averaged per vertex (vertices are not welded).
    void RecalculateNormals();
    /// Empties vertices, channels and indices; keepVertexLayout is accepted for callers.
    void Clear(bool keepVertexLayout = true);
    void MarkDynamic() { dynamic = true; }
    bool isDynamic() const { return dynamic; }
    /// Sends the data to the GPU; headless it only counts.
    void UploadMeshData(bool markNoLongerReadable) {
        ++uploads;
        if (markNoLongerReadable) readable = false;
    }
    bool isReadable() const { return readable; }
    /// Bumped on every change, for code that rebuilds what it derives from a mesh (colliders).
    unsigned long long version() const { return changes; }

private:
    struct SubMesh {
        std::vector<int> indices;
        MeshTopology topology = MeshTopology::Triangles;
    };
    template <typename T>
    bool CheckChannel(const std::vector<T>& data, const char* channel) const;
    bool CheckIndices(const std::vector<int>& indices, size_t vertexCount, const char* what) const;

    std::vector<Vector3> verts;
    std::vector<Vector3> norms;
    std::vector<Vector4> tans;
    std::vector<Color> cols;
    std::vector<Vector2> uvs[4];
    std::vector<SubMesh> subMeshes{SubMesh{}};
    IndexFormat format = IndexFormat::UInt16;
    Bounds box;
    bool dynamic = false;
    bool readable = true;
    int uploads = 0;
    unsigned long long changes = 0;
};

}  // namespace engine
