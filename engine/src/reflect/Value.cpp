/*
 * Converts a tagged value to the C++ type the caller asks for. Bool, int and float convert among
 * each other, while the other kinds need an exact match. A mismatch gives a neutral default and no
 * error, so a caller that must tell a real zero from a mismatch asks ConvertibleTo first.
 */
#include "engine/reflect/Value.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace engine {

bool Value::AsBool() const {
    switch (Kind()) {
        case ValueKind::Bool: return std::get<bool>(data);
        case ValueKind::Int: return std::get<int>(data) != 0;
        // Any non-zero value counts as true, so 0.5 is true here although AsInt turns it into 0.
        case ValueKind::Float: return std::get<float>(data) != 0.0f;
        default: return false;
    }
}

int Value::AsInt() const {
    switch (Kind()) {
        case ValueKind::Bool: return std::get<bool>(data) ? 1 : 0;
        case ValueKind::Int: return std::get<int>(data);
        // The fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2. A plain cast would
        // be undefined for floats beyond the int range.
        case ValueKind::Float: return Mathf::FloatToIntSaturating(std::trunc(std::get<float>(data)));
        default: return 0;
    }
}

float Value::AsFloat() const {
    switch (Kind()) {
        case ValueKind::Bool: return std::get<bool>(data) ? 1.0f : 0.0f;
        case ValueKind::Int: return static_cast<float>(std::get<int>(data));
        case ValueKind::Float: return std::get<float>(data);
        default: return 0.0f;
    }
}

std::string Value::AsString() const {
    return Kind() == ValueKind::String ? std::get<std::string>(data) : std::string();
}
Vector2 Value::AsVector2() const { return Kind() == ValueKind::Vector2 ? std::get<Vector2>(data) : Vector2{}; }
Vector3 Value::AsVector3() const { return Kind() == ValueKind::Vector3 ? std::get<Vector3>(data) : Vector3{}; }
// Null can mean either a stored null pointer or a value of another kind.
Object* Value::AsObject() const { return Kind() == ValueKind::Object ? std::get<Object*>(data) : nullptr; }
Vector4 Value::AsVector4() const { return Kind() == ValueKind::Vector4 ? std::get<Vector4>(data) : Vector4{}; }
Quaternion Value::AsQuaternion() const {
    // The fallback is the identity, not all zeros, so rotating by it changes nothing.
    return Kind() == ValueKind::Quaternion ? std::get<Quaternion>(data) : Quaternion::identity();
}
Color Value::AsColor() const { return Kind() == ValueKind::Color ? std::get<Color>(data) : Color{}; }

bool Value::ConvertibleTo(ValueKind kind) const {
    ValueKind k = Kind();
    if (k == kind) return true;
    auto numeric = [](ValueKind x) { return x == ValueKind::Bool || x == ValueKind::Int || x == ValueKind::Float; };
    return numeric(k) && numeric(kind);
}

}  // namespace engine
