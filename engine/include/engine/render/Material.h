#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

/// A shader name and its property values. There are no shader definitions headless, so a
/// material has the properties it was given (in its asset, or set from code) plus its main colour
/// "_Color" (white until set) and main texture "_MainTex" (none until set).
class Material : public Object {
    VANTREL_TYPE(Material, Object)

    std::string name;
    std::string shader = "Standard";
    /// -1: the shader's own queue.
    int renderQueue = -1;

    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    const std::string& GetName() const override { return name; }

    /// A material in the current asset store.
    static Material* Create(const std::string& shaderName = "Standard");
    /// A copy of every property of `source` (what renderers make for their own material).
    static Material* Create(const Material& source);
    /// resources/materials/<name>.json: {"shader", "renderQueue", "colors": {"_Color": [..]},
    /// "floats": {..}, "ints": {..}, "vectors": {..}, "textures": {"_MainTex": "TextureName"},
    /// "keywords": [..]}.
    static Material* Load(const std::string& name);

    Color color() const;
    void SetColor(const Color& c) { SetColor("_Color", c); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* t) { SetTexture("_MainTex", t); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& s) { SetTextureScale("_MainTex", s); }

    bool HasProperty(const std::string& property) const;
    /// Reading a property the material does not have logs an error and gives clear / 0 / null.
    void SetColor(const std::string& property, const Color& c) { colors[property] = c; }
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { numbers[property] = v; }
    float GetFloat(const std::string& property) const;
    /// Ints and floats share storage, as in the shaders (an int set reads back as a float too).
    void SetInt(const std::string& property, int v) { numbers[property] = static_cast<float>(v); }
    int GetInt(const std::string& property) const;
    void SetVector(const std::string& property, const Vector4& v) { vectors[property] = v; }
    Vector4 GetVector(const std::string& property) const;
    void SetTexture(const std::string& property, Texture* t) { textures[property] = Ref<Texture>(t); }
    Texture* GetTexture(const std::string& property) const;
    void SetTextureOffset(const std::string& property, const Vector2& o) { offsets[property] = o; }
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureScale(const std::string& property, const Vector2& s) { scales[property] = s; }
    Vector2 GetTextureScale(const std::string& property) const;

    void EnableKeyword(const std::string& k) { keywords.insert(k); }
    void DisableKeyword(const std::string& k) { keywords.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords.count(k) != 0; }
    /// Takes every property and keyword of `other`; the name stays.
    void CopyPropertiesFromMaterial(const Material& other);

    std::vector<std::string> GetTexturePropertyNames() const;

private:
    void MissingProperty(const char* kind, const std::string& property) const;

    std::map<std::string, Color> colors;
    std::map<std::string, float> numbers;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, Ref<Texture>> textures;
    std::map<std::string, Vector2> offsets;
    std::map<std::string, Vector2> scales;
    std::set<std::string> keywords;
};

}  // namespace engine
