/*
 * Supplies the base behaviour of component proxies and the by-name field access that works on
 * reflected objects. The base holds no settings, so its record is an empty object, and the two
 * copying methods throw until a subclass overrides them. Field reads and writes both go through
 * GetField, so an unknown name fails the same way in each.
 */
#include "game/devtools/ComponentProxy.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Object.h"
#include "game/devtools/SubclassResponsibilityException.h"

namespace game {

bool ComponentProxy::Equals(const ComponentProxy* other) const {
    // The exact dynamic type is compared, so passing a subclass object gives false even though it
    // is a ComponentProxy.
    return other && typeid(*other) == typeid(ComponentProxy);
}

engine::Component* ComponentProxy::CopyComponentValuesIntoProxy(engine::Component*) {
    throw SubclassResponsibilityException();
}

engine::Component* ComponentProxy::PasteProxyValuesIntoComponent(engine::Component*) {
    throw SubclassResponsibilityException();
}

nlohmann::json ComponentProxy::SettingsToJson() const { return nlohmann::json::object(); }

// Keys inside the object are not looked at, and `error` is written just on failure.
bool ComponentProxy::SettingsFromJson(const nlohmann::json& j, std::string& error) {
    if (j.is_object()) return true;
    error = "expected the settings as an object";
    return false;
}

const engine::FieldInfo& ComponentProxy::GetField(const engine::Object& object, std::string_view fieldName) {
    const engine::FieldInfo* field = object.GetType().FindField(fieldName);
    if (!field)
        throw std::invalid_argument(object.GetType().Name() + " has no field \"" + std::string(fieldName) +
                                    "\"");
    return *field;
}

engine::Value ComponentProxy::GetFieldValue(const engine::Object& object, std::string_view fieldName) {
    const engine::FieldInfo& field = GetField(object, fieldName);
    if (!field.read)
        throw std::invalid_argument(object.GetType().Name() + "." + std::string(fieldName) +
                                    " cannot be read by name");
    return field.read(object);
}

void ComponentProxy::SetFieldValue(engine::Object& object, std::string_view fieldName,
                                   const engine::Value& value) {
    const engine::FieldInfo& field = GetField(object, fieldName);
    // A field without a writer and a writer that refuses the value end in the same exception.
    if (!field.write || !field.write(object, value))
        throw std::invalid_argument(object.GetType().Name() + "." + std::string(fieldName) +
                                    " does not take the value given");
}

}  // namespace game
