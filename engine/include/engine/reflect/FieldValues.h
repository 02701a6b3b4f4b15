#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"

namespace engine {

class Object;

/// One registered field of an object with its current value.
struct FieldValue {
    std::string name;
    std::string kind;  ///< as FieldInfo::kind ("float", "reference to Mesh", "record"...)
    ValueKind valueKind = ValueKind::None;
    Value value;  ///< None for the kinds a Value does not hold (lists, records)
};

/// Every registered field of the object's type, base classes' first, in declaration order.
std::vector<FieldValue> ReadFields(const Object& object);
/// The named field's value (own or inherited); false when the type has no such field.
bool GetFieldValue(const Object& object, std::string_view field, Value& out);
/// Stores a value into the named field; false, logged and changing nothing, when the type has no
/// such field or the value does not fit it.
bool SetFieldValue(Object& object, std::string_view field, const Value& value);

}  // namespace engine
