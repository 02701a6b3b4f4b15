/*
 * Builds the default skin and converts a GUI style to and from JSON. Reading goes through the
 * codec of each field's type and stops at the first failure, while writing emits a full object
 * with the text colour and background nested under "normal".
 */
#include "engine/imgui/GUIStyle.h"

namespace engine {

GUISkin GUISkin::Default() {
    GUISkin s;
    const Color text(0.9f, 0.9f, 0.9f, 1.0f);
    s.label.name = "label";
    s.label.normal.textColor = text;
    s.label.wordWrap = true;
    s.button.name = "button";
    s.button.normal.textColor = text;
    s.button.alignment = TextAnchor::MiddleCenter;
    s.box.name = "box";
    s.box.normal.textColor = text;
    s.box.alignment = TextAnchor::UpperCenter;
    return s;
}

namespace {

// An absent key counts as success and leaves the target untouched, so a partial style keeps the
// values the caller started with.
template <typename T>
bool Member(const nlohmann::json& j, const char* key, T& out, LoadContext& ctx, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    std::string err;
    if (FieldCodec<T>::Read(*it, out, ctx, err)) return true;
    error = std::string(key) + ": " + err;
    return false;
}

}  // namespace

bool FieldCodec<GUIStyle>::Read(const nlohmann::json& j, GUIStyle& out, LoadContext& ctx, std::string& error) {
    if (!j.is_object()) {
        error = "expected a GUI style object";
        return false;
    }
    // The chain stops at the first bad field; the ones before it have already been written to the
    // output, so a failed read can leave it partly changed.
    bool ok = Member(j, "name", out.name, ctx, error) && Member(j, "font", out.font, ctx, error) &&
              Member(j, "fontSize", out.fontSize, ctx, error) && Member(j, "fontStyle", out.fontStyle, ctx, error) &&
              Member(j, "alignment", out.alignment, ctx, error) && Member(j, "wordWrap", out.wordWrap, ctx, error) &&
              Member(j, "clipping", out.clipping, ctx, error);
    if (!ok) return false;
    auto normal = j.find("normal");
    if (normal == j.end()) return true;
    if (!normal->is_object()) {
        error = "normal: expected an object";
        return false;
    }
    // Collected separately so the path can be put in front: a bad colour is reported as
    // "normal.textColor: " plus the codec's message.
    std::string err;
    if (!Member(*normal, "textColor", out.normal.textColor, ctx, err) ||
        !Member(*normal, "background", out.normal.background, ctx, err)) {
        error = "normal." + err;
        return false;
    }
    return true;
}

void FieldCodec<GUIStyle>::Write(nlohmann::json& j, const GUIStyle& in) {
    j = nlohmann::json::object();
    // The decay strips const and the reference from the deduced type, so the codec of the plain
    // field type is chosen.
    auto put = [&j](const char* key, const auto& value) {
        FieldCodec<std::decay_t<decltype(value)>>::Write(j[key], value);
    };
    put("name", in.name);
    put("font", in.font);
    put("fontSize", in.fontSize);
    put("fontStyle", in.fontStyle);
    put("alignment", in.alignment);
    put("wordWrap", in.wordWrap);
    put("clipping", in.clipping);
    nlohmann::json normal = nlohmann::json::object();
    FieldCodec<Color>::Write(normal["textColor"], in.normal.textColor);
    FieldCodec<Ref<Texture2D>>::Write(normal["background"], in.normal.background);
    j["normal"] = normal;
}

}  // namespace engine
