/*
 * Loads JSON resources and reads typed members from them, collecting problems instead of stopping
 * at the first. ReadResource turns a folder and a name into a parsed object. A Reader built on
 * that object then fills the caller's variables key by key, so defaults set beforehand survive
 * when a key is absent. Callers finish with Report, which logs whatever was collected.
 */
#include "render/AssetReader.h"

#include <type_traits>

#include "engine/reflect/FieldCodec.h"
#include "engine/render/AssetStore.h"
#include "engine/resources/Files.h"
#include "resources/AssetJson.h"
#include "resources/AssetPaths.h"

namespace engine::asset_json {

bool ReadResource(std::string_view folder, const std::string& name, nlohmann::json& out,
                  LogLevel missingLevel) {
    // The name becomes part of a file path, so it is checked before the path is built.
    if (!IsSafeAssetName(name)) {
        Log::Error("\"" + name + "\" is not a resource name");
        return false;
    }
    std::string path = AssetStore::ResourcePath(folder, name);
    if (!Files::Exists(path)) {
        Log::Write(missingLevel, "No resource \"" + name + "\" (" + path + ")");
        return false;
    }
    std::string text;
    if (!Files::ReadAllText(path, text)) return false;
    std::string error;
    if (!ParseAssetJson(text, out, error)) {
        Log::Error("Resource " + path + " is not valid JSON: " + error);
        return false;
    }
    // Text such as [1, 2] is valid JSON too, but the readers look members up by key and need an
    // object.
    if (!out.is_object()) {
        Log::Error("Resource " + path + " must hold a JSON object");
        return false;
    }
    return true;
}

// Context "materials/wood" and key "shader" give "materials/wood.shader: expected a string". With
// an empty key the dot is left out, and the line break goes in front of every problem but the
// first.
void Reader::Problem(std::string_view key, std::string_view what) {
    if (!errors.empty()) errors += "\n";
    errors += context;
    if (!key.empty()) errors += "." + std::string(key);
    errors += ": " + std::string(what);
}

void Reader::Number(const char* key, float& out) {
    if (!Has(key)) return;
    // Whole numbers pass as well: 2 is read as 2.0.
    if (j[key].is_number())
        out = j[key].get<float>();
    else
        Problem(key, "expected a number");
}

void Reader::Integer(const char* key, int& out) {
    if (!Has(key)) return;
    // The JSON library stores 3.0 as a floating-point number, so it is refused here; the file has
    // to say 3.
    if (j[key].is_number_integer())
        out = j[key].get<int>();
    else
        Problem(key, "expected a whole number");
}

void Reader::Bool(const char* key, bool& out) {
    if (!Has(key)) return;
    if (j[key].is_boolean())
        out = j[key].get<bool>();
    else
        Problem(key, "expected true or false");
}

void Reader::String(const char* key, std::string& out) {
    if (!Has(key)) return;
    if (j[key].is_string())
        out = j[key].get<std::string>();
    else
        Problem(key, "expected a string");
}

namespace {
// T decides the component count and the member names: two for Vector2, three for Vector3 and four
// for the others, with r, g, b, a for Color and x, y, z, w otherwise.
template <typename T>
void ReadCodec(Reader& r, const nlohmann::json& j, const char* key, T& out, const char* kind) {
    if (!r.Has(key)) return;
    float v[4];
    static const char* const xyzw[] = {"x", "y", "z", "w"};
    static const char* const rgba[] = {"r", "g", "b", "a"};
    const char* const* keys = std::is_same_v<T, Color> ? rgba : xyzw;
    constexpr int n = std::is_same_v<T, Vector2> ? 2 : (std::is_same_v<T, Vector3> ? 3 : 4);
    // The numbers go into v first, so a failure halfway leaves out untouched.
    if (!detail::ReadFloats(j[key], v, n, keys)) {
        r.Problem(key, std::string("expected ") + kind);
        return;
    }
    out = FieldCodec<T>::FromArray(v);
}
}  // namespace

void Reader::ColorValue(const char* key, Color& out) {
    ReadCodec(*this, j, key, out, "a colour [r, g, b, a]");
}
void Reader::Vec2(const char* key, Vector2& out) { ReadCodec(*this, j, key, out, "[x, y]"); }
void Reader::Vec3(const char* key, Vector3& out) { ReadCodec(*this, j, key, out, "[x, y, z]"); }
void Reader::Vec4(const char* key, Vector4& out) { ReadCodec(*this, j, key, out, "[x, y, z, w]"); }

bool Report(const Reader& reader, std::string_view what) {
    if (reader.errors.empty()) return true;
    Log::Error(std::string(what) + ":\n" + reader.errors);
    return false;
}

}  // namespace engine::asset_json
