/*
 * Holds vertex channels and indexed sub-meshes, and checks input before changing anything. Two
 * rules hold after a successful edit: a channel is either empty or as long as the vertex list, and
 * indices refer to existing vertices. Vertices therefore have to be set before channels and
 * indices. A setter that refuses its input logs an error and leaves the mesh as it was. Edits to
 * the geometry raise a change counter, and the bounds follow the vertices when RecalculateBounds
 * runs.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/render/AssetStore.h"

namespace engine {

namespace {
// With this many vertices the highest index is 65534, which fits in 16 bits and leaves 65535
// unused.
constexpr size_t kMax16BitVertices = 65535;
// Getters return these by reference when the argument is bad, so they must outlive the call; a
// local vector would dangle.
const std::vector<int> kNoIndices;
const std::vector<Vector2> kNoUVs;
}  // namespace

Mesh* Mesh::Create(const std::string& name) {
    auto* m = AssetStore::Create<Mesh>();
    m->name = name;
    return m;
}

Mesh* Mesh::Create(const Mesh& source) {
    auto* m = AssetStore::Create<Mesh>();
    m->name = source.name;
    m->verts = source.verts;
    m->norms = source.norms;
    m->tans = source.tans;
    m->cols = source.cols;
    for (int i = 0; i < 4; ++i) m->uvs[i] = source.uvs[i];
    m->subMeshes = source.subMeshes;
    m->format = source.format;
    m->box = source.box;
    return m;
}

// Empty data is accepted and removes the channel. Otherwise there must be one value per vertex: a
// mesh with 4 vertices takes 0 or 4 normals, not 3.
template <typename T>
bool Mesh::CheckChannel(const std::vector<T>& data, const char* channel) const {
    if (data.empty() || data.size() == verts.size()) return true;
    Log::Error("Mesh." + std::string(channel) + ": " + std::to_string(data.size()) + " values for " +
                   std::to_string(verts.size()) + " vertices in '" + name + "'",
               this);
    return false;
}

// The count is a parameter because SetVertices tests the existing indices against a list it has
// not stored yet.
bool Mesh::CheckIndices(const std::vector<int>& indices, size_t vertexCount, const char* what) const {
    for (int i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertexCount) {
            Log::Error("Mesh." + std::string(what) + ": index " + std::to_string(i) + " is out of bounds (" +
                           std::to_string(vertexCount) + " vertices) in '" + name + "'",
                       this);
            return false;
        }
    return true;
}

bool Mesh::SetVertices(const std::vector<Vector3>& v) {
    if (format == IndexFormat::UInt16 && v.size() > kMax16BitVertices) {
        Log::Error(
            "Mesh.vertices: " + std::to_string(v.size()) + " vertices need 32-bit indices in '" + name + "'",
            this);
        return false;
    }
    // Existing indices must fit the new list: going from 8 vertices to 4 is refused while an index
    // 7 remains. Clear the mesh or replace the indices first. Testing before the assignment keeps
    // a refusal free of side effects.
    for (auto& s : subMeshes)
        if (!CheckIndices(s.indices, v.size(), "vertices")) return false;
    verts = v;
    // A channel of another length no longer matches the vertices and is dropped. One of the same
    // length stays as it is, so moved vertices keep their old normals until those are set or
    // recalculated.
    auto fit = [&](auto& channel) {
        if (channel.size() != verts.size()) channel.clear();
    };
    fit(norms);
    fit(tans);
    fit(cols);
    for (auto& u : uvs) fit(u);
    ++changes;
    return true;
}

bool Mesh::SetNormals(const std::vector<Vector3>& n) {
    if (!CheckChannel(n, "normals")) return false;
    norms = n;
    ++changes;
    return true;
}

bool Mesh::SetTangents(const std::vector<Vector4>& t) {
    if (!CheckChannel(t, "tangents")) return false;
    tans = t;
    ++changes;
    return true;
}

std::vector<Color32> Mesh::colors32() const {
    std::vector<Color32> out;
    // Colours are stored as Color, so each call converts them into a new vector.
    out.reserve(cols.size());
    for (auto& c : cols) out.emplace_back(c);
    return out;
}

bool Mesh::SetColors(const std::vector<Color>& c) {
    if (!CheckChannel(c, "colors")) return false;
    cols = c;
    ++changes;
    return true;
}

bool Mesh::SetColors(const std::vector<Color32>& c) {
    if (!CheckChannel(c, "colors32")) return false;
    cols.clear();
    cols.reserve(c.size());
    // Converted to the stored form on the way in, so both overloads fill the same channel.
    for (auto& x : c) cols.emplace_back(x);
    ++changes;
    return true;
}

bool Mesh::SetUVs(int channel, const std::vector<Vector2>& u) {
    if (channel < 0 || channel > 3) {
        Log::Error("Mesh.SetUVs: channel " + std::to_string(channel) + " is not 0..3", this);
        return false;
    }
    if (!CheckChannel(u, "uv")) return false;
    uvs[channel] = u;
    ++changes;
    return true;
}

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
    if (channel < 0 || channel > 3) {
        Log::Error("Mesh.GetUVs: channel " + std::to_string(channel) + " is not 0..3", this);
        return kNoUVs;
    }
    return uvs[channel];
}

// Joins the triangle sub-meshes in order and skips other topologies, so positions in the result do
// not tell which sub-mesh an index came from.
std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (auto& s : subMeshes)
        if (s.topology == MeshTopology::Triangles) all.insert(all.end(), s.indices.begin(), s.indices.end());
    return all;
}

bool Mesh::SetTriangles(const std::vector<int>& t, int submesh, bool calculateBounds, int baseVertex,
                        bool replaceAll) {
    if (t.size() % 3 != 0) {
        Log::Error("Mesh.triangles: " + std::to_string(t.size()) + " indices is not a multiple of 3 in '" +
                       name + "'",
                   this);
        return false;
    }
    std::vector<int> shifted = t;
    // The offset is added to the indices and not stored: 0, 1, 2 with baseVertex 4 become 4, 5, 6.
    // The bounds check comes later, so it sees the shifted values.
    if (baseVertex != 0)
        for (int& i : shifted) i += baseVertex;
    // Replacing drops all sub-meshes and leaves a single one, whatever submesh says.
    if (replaceAll) {
        if (!CheckIndices(shifted, verts.size(), "triangles")) return false;
        subMeshes.assign(1, SubMesh{std::move(shifted), MeshTopology::Triangles});
    } else {
        // SetIndices does its own checks, bounds and change count, so returning directly avoids
        // counting the edit twice.
        return SetIndices(shifted, MeshTopology::Triangles, submesh, calculateBounds);
    }
    if (calculateBounds) RecalculateBounds();
    ++changes;
    return true;
}

bool Mesh::SetIndices(const std::vector<int>& indices, MeshTopology topology, int submesh,
                      bool calculateBounds) {
    if (submesh < 0 || submesh >= subMeshCount()) {
        Log::Error("Mesh.SetIndices: sub-mesh " + std::to_string(submesh) + " is out of bounds (" +
                       std::to_string(subMeshCount()) + " sub-meshes) in '" + name + "'",
                   this);
        return false;
    }
    if (!CheckIndices(indices, verts.size(), "SetIndices")) return false;
    // Replaces this sub-mesh's indices and topology together; the others are untouched.
    subMeshes[submesh] = SubMesh{indices, topology};
    if (calculateBounds) RecalculateBounds();
    ++changes;
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) {
        Log::Error(
            "Mesh.GetTriangles: sub-mesh " + std::to_string(submesh) + " is out of bounds in '" + name + "'",
            this);
        return kNoIndices;
    }
    return subMeshes[submesh].indices;
}

MeshTopology Mesh::GetTopology(int submesh) const {
    // Unlike the other index lookups, a bad sub-mesh gets Triangles without a log entry.
    if (submesh < 0 || submesh >= subMeshCount()) return MeshTopology::Triangles;
    return subMeshes[submesh].topology;
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) {
        Log::Error("Mesh.subMeshCount cannot be negative", this);
        return;
    }
    // Growing adds empty sub-meshes at the end, ready for SetIndices; shrinking discards the last
    // ones with their indices.
    subMeshes.resize(static_cast<size_t>(count));
    ++changes;
}

bool Mesh::SetIndexFormat(IndexFormat f) {
    // Only the switch to 16 bits can fail; SetVertices applies the same limit when the list grows
    // later.
    if (f == IndexFormat::UInt16 && verts.size() > kMax16BitVertices) {
        Log::Error("Mesh.indexFormat: '" + name + "' has " + std::to_string(verts.size()) +
                       " vertices, too many for 16-bit indices",
                   this);
        return false;
    }
    format = f;
    return true;
}

void Mesh::RecalculateBounds() {
    if (verts.empty()) {
        box = Bounds();
        return;
    }
    // Starting from the first vertex keeps the origin out of the box unless the mesh reaches it.
    // All vertices count, including those no index uses.
    Vector3 mn = verts[0], mx = verts[0];
    for (auto& v : verts) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    box.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> acc(verts.size(), Vector3::zero());
    for (auto& s : subMeshes) {
        if (s.topology != MeshTopology::Triangles) continue;
        // Written as i + 2 < size because the size is unsigned: size - 2 would wrap to a huge
        // number for an empty list.
        for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            int a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
            // Clockwise front faces in a left-handed frame: the cross product faces the viewer.
            Vector3 n = Vector3::Cross(verts[b] - verts[a], verts[c] - verts[a]);
            // The cross product is added at full length, which is twice the triangle's area, so
            // larger faces weigh more. A right triangle with legs of 2 adds a vector of length 4,
            // one with legs of 1 a vector of length 1.
            acc[a] += n;
            acc[b] += n;
            acc[c] += n;
        }
    }
    // Lengths are evened out only after all faces are summed; doing it earlier would lose the
    // weighting by area.
    for (auto& n : acc) n = n.normalized();
    // acc has one entry per vertex, so the channel length rule holds without a check.
    norms = std::move(acc);
    ++changes;
}

void Mesh::Clear(bool) {
    verts.clear();
    norms.clear();
    tans.clear();
    cols.clear();
    for (auto& u : uvs) u.clear();
    // One empty sub-mesh remains, not none, so SetIndices on sub-mesh 0 works straight after
    // clearing.
    subMeshes.assign(1, SubMesh{});
    box = Bounds();
    ++changes;
}

}  // namespace engine
