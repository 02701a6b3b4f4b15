#pragma once
#include <string>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Object;

enum class ValueKind { None, Bool, Int, Float, String, Vector2, Vector3, Object, Vector4, Quaternion, Color };

/// One argument or result of a call by name (messages, delayed calls, scene-bound events), or the
/// value of a field read by name.
class Value {
public:
    Value() = default;
    Value(bool v) : data(v) {}
    Value(int v) : data(v) {}
    Value(float v) : data(v) {}
    Value(double v) : data(static_cast<float>(v)) {}
    Value(const char* v) : data(std::string(v)) {}
    Value(std::string v) : data(std::move(v)) {}
    Value(Vector2 v) : data(v) {}
    Value(Vector3 v) : data(v) {}
    Value(Object* v) : data(v) {}
    Value(Vector4 v) : data(v) {}
    Value(Quaternion v) : data(v) {}
    Value(Color v) : data(v) {}

    ValueKind Kind() const { return static_cast<ValueKind>(data.index()); }
    bool IsNone() const { return data.index() == 0; }

    /// Conversions used when a caller's argument kind differs from the receiver's: numbers convert
    /// between int and float (toward zero), anything else gives the default.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    std::string AsString() const;
    Vector2 AsVector2() const;
    Vector3 AsVector3() const;
    Object* AsObject() const;
    Vector4 AsVector4() const;
    Quaternion AsQuaternion() const;
    Color AsColor() const;

    /// True when this value can be passed to a receiver expecting `kind`.
    bool ConvertibleTo(ValueKind kind) const;

private:
    // In ValueKind order.
    std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Object*, Vector4, Quaternion, Color>
        data;
};

}  // namespace engine
