/*
 * Reads and writes an object's reflected fields by name, through the accessor functions stored in
 * its TypeInfo.
 */
#include "engine/reflect/FieldValues.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Object.h"

namespace engine {

std::vector<FieldValue> ReadFields(const Object& object) {
    std::vector<FieldValue> out;
    // A field without a read accessor still gets an entry, holding a default Value, so no
    // reflected field is left out.
    for (const FieldInfo* f : object.GetType().AllFields())
        out.push_back({f->name, f->kind, f->valueKind, f->read ? f->read(object) : Value()});
    return out;
}

bool GetFieldValue(const Object& object, std::string_view field, Value& out) {
    const FieldInfo* f = object.GetType().FindField(field);
    if (!f) return false;
    // A known field with no reader yields a default Value and counts as found. On false, out keeps
    // its old value.
    out = f->read ? f->read(object) : Value();
    return true;
}

bool SetFieldValue(Object& object, std::string_view field, const Value& value) {
    const FieldInfo* f = object.GetType().FindField(field);
    if (!f) {
        Log::Error(object.GetType().Name() + " has no field '" + std::string(field) + "'", &object);
        return false;
    }
    // A missing writer and a writer that refuses the value end in the same error.
    if (!f->write || !f->write(object, value)) {
        Log::Error("Field '" + f->name + "' of " + object.GetType().Name() + " (" + f->kind +
                       ") cannot take that value",
                   &object);
        return false;
    }
    return true;
}

}  // namespace engine
