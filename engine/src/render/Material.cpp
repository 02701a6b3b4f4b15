/*
 * Stores shader properties by name, one map per kind, and loads materials from JSON. A getter for
 * an unset colour, number, vector or texture returns a fallback and logs an error, except where
 * _Color or _MainTex has a built-in default of that kind. Colour and vector getters also look in
 * each other's map. LoadMaterial fills a new material section by section while readers collect the
 * problems, and keeps it only if there were none.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Texture2D.h"
#include "render/AssetReader.h"

namespace engine {

namespace {
bool IsMainColor(const std::string& p) { return p == "_Color"; }
bool IsMainTexture(const std::string& p) { return p == "_MainTex"; }
}  // namespace

Material* Material::Create(const std::string& shaderName) {
    auto* m = AssetStore::Create<Material>(shaderName);
    m->name = "New Material";
    return m;
}

Material* Material::Create(const Material& source) {
    auto* m = AssetStore::Create<Material>(source.shader);
    m->name = source.name;
    // The property copy below does not cover the shader, name or render queue, so those are
    // carried over separately.
    m->renderQueue = source.renderQueue;
    m->CopyPropertiesFromMaterial(source);
    return m;
}

Material* Material::Load(const std::string& name) { return AssetStore::Load<Material>(name); }

// The maps are replaced, not merged: a property set here but absent from other is gone afterwards.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    colors = other.colors;
    numbers = other.numbers;
    vectors = other.vectors;
    textures = other.textures;
    offsets = other.offsets;
    scales = other.scales;
    keywords = other.keywords;
}

bool Material::HasProperty(const std::string& p) const {
    // The two built-in names count as present even when unset, because their getters have defaults
    // for them.
    return IsMainColor(p) || IsMainTexture(p) || colors.count(p) || numbers.count(p) || vectors.count(p) ||
           textures.count(p);
}

void Material::MissingProperty(const char* kind, const std::string& property) const {
    Log::Error("Material '" + name + "' (" + shader + ") has no " + kind + " property '" + property + "'",
               this);
}

Color Material::color() const {
    auto it = colors.find("_Color");
    return it == colors.end() ? Color::white() : it->second;
}

Color Material::GetColor(const std::string& p) const {
    auto it = colors.find(p);
    if (it != colors.end()) return it->second;
    if (IsMainColor(p)) return Color::white();
    // Colours and vectors are the same thing to a shader.
    auto v = vectors.find(p);
    if (v != vectors.end()) return {v->second.x, v->second.y, v->second.z, v->second.w};
    MissingProperty("colour", p);
    return Color::clear();
}

float Material::GetFloat(const std::string& p) const {
    auto it = numbers.find(p);
    if (it != numbers.end()) return it->second;
    MissingProperty("float", p);
    return 0.0f;
}

int Material::GetInt(const std::string& p) const {
    auto it = numbers.find(p);
    // Reads the same map as GetFloat and cuts off the fraction, so a stored 2.7 comes back as 2.
    if (it != numbers.end()) return static_cast<int>(it->second);
    MissingProperty("int", p);
    return 0;
}

Vector4 Material::GetVector(const std::string& p) const {
    auto it = vectors.find(p);
    if (it != vectors.end()) return it->second;
    auto c = colors.find(p);
    if (c != colors.end()) return Vector4(c->second);
    // White expressed as a vector, matching the default that GetColor gives for the same name.
    if (IsMainColor(p)) return Vector4::one();
    MissingProperty("vector", p);
    return Vector4::zero();
}

Texture* Material::GetTexture(const std::string& p) const {
    auto it = textures.find(p);
    // Once an entry exists its result is final: if Alive() gives null, no missing-property error
    // is logged.
    if (it != textures.end()) return it->second.Alive();
    if (!IsMainTexture(p)) MissingProperty("texture", p);
    return nullptr;
}

Vector2 Material::GetTextureOffset(const std::string& p) const {
    auto it = offsets.find(p);
    return it == offsets.end() ? Vector2::zero() : it->second;
}

// The defaults of scale one and offset zero together leave texture coordinates unchanged.
Vector2 Material::GetTextureScale(const std::string& p) const {
    auto it = scales.find(p);
    return it == scales.end() ? Vector2::one() : it->second;
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> out;
    // _MainTex is listed even when unset. The test keeps it from appearing twice, since the loop
    // below adds the stored names.
    if (!textures.count("_MainTex")) out.push_back("_MainTex");
    for (auto& [k, v] : textures) out.push_back(k);
    return out;
}

namespace detail {
Object* LoadMaterial(const std::string& name) {
    nlohmann::json j;
    if (!asset_json::ReadResource("materials", name, j)) return nullptr;
    asset_json::Reader r(j, "materials/" + name);
    auto* m = AssetStore::Create<Material>();
    m->name = name;
    // Members missing from the file keep the values the new material started with.
    r.String("shader", m->shader);
    r.Integer("renderQueue", m->renderQueue);
    // Reads one optional object of properties, calling read for each entry. A missing section is
    // fine; one of another kind is a problem.
    auto section = [&](const char* key, auto read) {
        if (!r.Has(key)) return;
        if (!j[key].is_object()) {
            r.Problem(key, "expected an object of property values");
            return;
        }
        // The longer context makes messages point at the entry, such as
        // "materials/wood.colors._Color: expected ...".
        asset_json::Reader inner(j[key], r.Path() + "." + key);
        for (auto& [prop, value] : j[key].items()) read(inner, prop, value);
        // Report looks at r alone, so problems left in inner would be lost and a faulty material
        // accepted.
        if (!inner.errors.empty()) r.errors += (r.errors.empty() ? "" : "\n") + inner.errors;
    };
    section("colors", [&](asset_json::Reader& in, const std::string& p, const nlohmann::json&) {
        Color c;
        // ColorValue returns nothing, so unchanged error text is the sign of success. Without the
        // comparison a malformed entry would store the untouched c.
        std::string before = in.errors;
        in.ColorValue(p.c_str(), c);
        if (in.errors == before) m->SetColor(p, c);
    });
    section("floats", [&](asset_json::Reader& in, const std::string& p, const nlohmann::json& v) {
        if (v.is_number())
            m->SetFloat(p, v.get<float>());
        else
            in.Problem(p, "expected a number");
    });
    section("ints", [&](asset_json::Reader& in, const std::string& p, const nlohmann::json& v) {
        // A whole number is required here: 2 is accepted, while 2.0 is a problem and belongs under
        // floats.
        if (v.is_number_integer())
            m->SetInt(p, v.get<int>());
        else
            in.Problem(p, "expected a whole number");
    });
    section("vectors", [&](asset_json::Reader& in, const std::string& p, const nlohmann::json&) {
        Vector4 vec;
        std::string before = in.errors;
        in.Vec4(p.c_str(), vec);
        if (in.errors == before) m->SetVector(p, vec);
    });
    section("textures", [&](asset_json::Reader& in, const std::string& p, const nlohmann::json& v) {
        if (!v.is_string()) {
            in.Problem(p, "expected a texture name");
            return;
        }
        Texture2D* t = Texture2D::Load(v.get<std::string>());
        // The recorded problem makes the whole material fail at the end, so the null stored below
        // does not reach the caller.
        if (!t) in.Problem(p, "texture \"" + v.get<std::string>() + "\" could not be loaded");
        m->SetTexture(p, t);
    });
    // Keywords are a plain array, not named values, so section cannot read them. An entry that is
    // not a string is reported and the loop goes on, so one load shows all such entries.
    if (r.Has("keywords")) {
        if (j["keywords"].is_array())
            for (auto& k : j["keywords"])
                if (k.is_string())
                    m->EnableKeyword(k.get<std::string>());
                else
                    r.Problem("keywords", "expected strings");
        else
            r.Problem("keywords", "expected an array of strings");
    }
    if (!asset_json::Report(r, "Material " + name)) {
        // The caller gets either a complete material or null. The half-filled one is given up
        // through Object::Destroy, since the pointer from the store is not ours to delete.
        Object::Destroy(m);
        return nullptr;
    }
    return m;
}
}  // namespace detail

}  // namespace engine
