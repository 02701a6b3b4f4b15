/*
 * Turns a mesh description in JSON into a Mesh, unless the name is that of a built-in primitive,
 * which is generated instead. LoadMesh lets the helpers fill plain vectors while format problems
 * collect in one Reader, and creates the Mesh only after Report has accepted that reader. The
 * mesh's own setters then check the data a second time, and a mesh they refuse is destroyed, so
 * the caller gets a complete mesh or nullptr.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/reflect/FieldCodec.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "render/AssetReader.h"

namespace engine {

namespace {

// An array of vectors ([x, y(, z)] each); a problem is appended to the reader and leaves `out` empty.
template <typename V, int N>
void ReadVectors(asset_json::Reader& r, const nlohmann::json& j, const char* key, std::vector<V>& out) {
    if (!r.Has(key)) return;
    static const char* const keys[] = {"x", "y", "z", "w"};
    const nlohmann::json& list = j[key];
    if (!list.is_array()) {
        r.Problem(key, "expected an array");
        return;
    }
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        float v[4] = {0, 0, 0, 0};
        if (!detail::ReadFloats(list[i], v, N, keys)) {
            r.Problem(key, "element " + std::to_string(i) + ": expected " + std::to_string(N) + " numbers");
            // Elements read before the bad one are dropped too, so a channel is either whole or
            // empty.
            out.clear();
            return;
        }
        out.push_back(FieldCodec<V>::FromArray(v));
    }
}

// Stops at the first bad element. Unlike ReadVectors it leaves the earlier indices in `out`, so a
// caller must go by the result or the recorded problem.
bool ReadIndices(asset_json::Reader& r, const nlohmann::json& list, const std::string& what, std::vector<int>& out) {
    if (!list.is_array()) {
        r.Problem(what, "expected an array of vertex indices");
        return false;
    }
    out.reserve(list.size());
    for (auto& i : list) {
        // Refuses 2.0 as well, because the JSON library stores it as a float.
        if (!i.is_number_integer()) {
            r.Problem(what, "expected whole numbers");
            return false;
        }
        out.push_back(i.get<int>());
    }
    return true;
}

}  // namespace

namespace detail {

Object* LoadMesh(const std::string& name) {
    // Primitive names win: a JSON asset with the same name is not read.
    if (auto primitive = PrimitiveMeshes::FromName(name)) return PrimitiveMeshes::Build(*primitive);
    nlohmann::json j;
    if (!asset_json::ReadResource("meshes", name, j)) return nullptr;
    asset_json::Reader r(j, "meshes/" + name);
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    if (!r.Has("vertices")) r.Problem("vertices", "missing");
    ReadVectors<Vector3, 3>(r, j, "vertices", vertices);
    ReadVectors<Vector3, 3>(r, j, "normals", normals);
    ReadVectors<Vector2, 2>(r, j, "uv", uv);
    ReadVectors<Color, 4>(r, j, "colors", colors);
    std::vector<std::vector<int>> submeshes;
    if (r.Has("triangles") && r.Has("submeshes")) r.Problem("submeshes", "give either triangles or submeshes");
    if (r.Has("triangles")) {
        // A plain triangle list becomes submesh 0, so both spellings share the code below.
        submeshes.emplace_back();
        ReadIndices(r, j["triangles"], "triangles", submeshes.back());
    } else if (r.Has("submeshes")) {
        if (!j["submeshes"].is_array()) r.Problem("submeshes", "expected an array of index arrays");
        else
            for (size_t i = 0; i < j["submeshes"].size(); ++i) {
                submeshes.emplace_back();
                if (!ReadIndices(r, j["submeshes"][i], "submeshes[" + std::to_string(i) + "]", submeshes.back())) break;
            }
    }
    if (!asset_json::Report(r, "Mesh " + name)) return nullptr;

    // The mesh checks channel lengths and indices itself and logs what it refuses.
    Mesh* m = Mesh::Create(name);
    m->SetIndexFormat(IndexFormat::UInt32);
    // Channels absent from the file are passed as empty vectors. The chain stops at the first
    // refusal, and the triangle loop is then skipped.
    bool ok = m->SetVertices(vertices) && m->SetNormals(normals) && m->SetUV(uv) && m->SetColors(colors);
    // One submesh even when the file gives no indices; set before the loop, which addresses
    // submeshes by index.
    m->SetSubMeshCount(std::max<int>(1, static_cast<int>(submeshes.size())));
    for (size_t i = 0; ok && i < submeshes.size(); ++i)
        ok = m->SetTriangles(submeshes[i], static_cast<int>(i), false);
    if (!ok) {
        Log::Error("Mesh " + name + " (" + AssetStore::ResourcePath("meshes", name) + ") not loaded: its data do not fit together");
        Object::Destroy(m);
        return nullptr;
    }
    m->RecalculateBounds();
    if (normals.empty()) m->RecalculateNormals();
    return m;
}

}  // namespace detail

}  // namespace engine
