#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::asset_json {

/// Reads and parses resources/<folder>/<name>.json. A missing file is logged at `missingLevel`;
/// a malformed one is an error naming the file.
bool ReadResource(std::string_view folder, const std::string& name, nlohmann::json& out,
                  LogLevel missingLevel = LogLevel::Error);

/// Reads one member into `out` when present. A member of the wrong kind is appended to `errors`
/// ("<context>.<key>: expected ...") and leaves `out` as it was.
class Reader {
public:
    Reader(const nlohmann::json& object, std::string context) : j(object), context(std::move(context)) {}

    bool Has(const char* key) const { return j.is_object() && j.contains(key); }
    void Number(const char* key, float& out);
    void Integer(const char* key, int& out);
    void Bool(const char* key, bool& out);
    void String(const char* key, std::string& out);
    void ColorValue(const char* key, Color& out);
    void Vec2(const char* key, Vector2& out);
    void Vec3(const char* key, Vector3& out);
    void Vec4(const char* key, Vector4& out);
    void Problem(std::string_view key, std::string_view what);

    const std::string& Path() const { return context; }
    /// Everything that went wrong, one problem per line; empty when all was fine.
    std::string errors;

private:
    const nlohmann::json& j;
    std::string context;
};

/// Logs the reader's problems as one error, if any; returns true when there were none.
bool Report(const Reader& reader, std::string_view what);

}  // namespace engine::asset_json
