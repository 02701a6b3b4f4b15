#pragma once
#include <string>
#include <variant>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;

enum class ValueKind { None, Bool, Int, Float, String, Vector2, Vector3, Object };

/// One argument of a call by name (messages, delayed calls, scene-bound events).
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

    /// True when this value can be passed to a receiver expecting `kind`.
    bool ConvertibleTo(ValueKind kind) const;

private:
    std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Object*> data;
};

}  // namespace engine
