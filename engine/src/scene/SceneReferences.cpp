/*
 * Turns a JSON reference into a pointer to an object or component of the type a field wants. The
 * reader registers ids and objects first; Resolve then checks the shape of the value, finds the
 * target by id, name, template or resource, and passes all but resources to Convert, which steps
 * between an object and its components to match the type. Failures return null with a message in
 * error.
 */
#include "scene/SceneReferences.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Prefabs.h"

namespace engine {

using nlohmann::json;

namespace {
const char* const kForms =
    "a reference is {\"id\": N}, {\"id\": N, \"type\": \"T\"}, {\"name\": \"Object\"}, "
    "{\"prefab\": \"Name\"}, {\"resource\": \"Name\"} or null";

std::string Describe(const Object* o) {
    if (auto* c = dynamic_cast<const Component*>(o))
        return c->GetType().Name() + " of '" + c->GetName() + "'";
    return "'" + o->GetName() + "'";
}
}  // namespace

// emplace never overwrites, so the first object keeps a repeated id and the caller learns of the
// clash from the false result.
bool SceneReferences::AddId(long long id, Object* object) { return ids.emplace(id, object).second; }

Object* SceneReferences::ById(long long id) const {
    auto it = ids.find(id);
    return it == ids.end() ? nullptr : it->second;
}

Object* SceneReferences::Resolve(const json& value, const TypeInfo& wanted, std::string& error) const {
    // Covers both id forms before any lookup; the name form has the same test further down,
    // because a settings asset has no objects to search.
    if (value.is_number_integer() || (value.is_object() && value.contains("id"))) {
        if (!fileReferences) {
            error = "a settings asset can refer only to templates and resources";
            return nullptr;
        }
    }
    Object* target = nullptr;
    const TypeInfo* named = nullptr;
    // A bare number works like {"id": N} without a "type", so Convert gets no named component.
    if (value.is_number_integer()) {
        target = ById(value.get<long long>());
        if (!target)
            error =
                "no object or component with id " + std::to_string(value.get<long long>()) + " in this file";
        return target ? Convert(target, nullptr, wanted, error) : nullptr;
    }
    // null is not an object and ends here with an error, so a caller that takes null to mean no
    // reference must test for it before calling.
    if (!value.is_object() || value.empty()) {
        error = kForms;
        return nullptr;
    }
    for (auto it = value.begin(); it != value.end(); ++it)
        if (it.key() != "id" && it.key() != "type" && it.key() != "name" && it.key() != "prefab" &&
            it.key() != "resource") {
            error = "unknown reference key '" + it.key() + "'; " + kForms;
            return nullptr;
        }
    // Exactly one form may be present. "type" is not counted: alone it gives 0 and is refused, as
    // is "id" together with "name", which gives 2.
    int forms = int(value.contains("id")) + int(value.contains("name")) + int(value.contains("prefab")) +
                int(value.contains("resource"));
    if (forms != 1) {
        error = kForms;
        return nullptr;
    }
    // Checked before the lookup, so a wrong type name is reported as such even if the target is
    // missing too. The type must be a component type, and it may go with an id, a name or a
    // prefab.
    if (auto type = value.find("type"); type != value.end()) {
        if (!type->is_string()) {
            error = "the reference's \"type\" must be a type name";
            return nullptr;
        }
        named = TypeRegistry::Instance().Find(type->get<std::string>());
        if (!named || !named->IsA(Component::StaticType())) {
            error = "unknown component type '" + type->get<std::string>() + "'";
            return nullptr;
        }
        if (value.contains("resource")) {
            error = "a resource reference takes no \"type\"";
            return nullptr;
        }
    }
    // Reads a string member and refuses an empty one. The key must exist, which the branches below
    // have tested.
    auto text = [&](const char* key, std::string& out) {
        const json& v = value[key];
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
            error = std::string("\"") + key + "\" must be a name";
            return false;
        }
        out = v.get<std::string>();
        return true;
    };
    std::string name;
    if (auto id = value.find("id"); id != value.end()) {
        if (!id->is_number_integer()) {
            error = "\"id\" must be a whole number";
            return nullptr;
        }
        target = ById(id->get<long long>());
        if (!target) {
            error =
                "no object or component with id " + std::to_string(id->get<long long>()) + " in this file";
            return nullptr;
        }
    } else if (value.contains("name")) {
        if (!fileReferences) {
            error = "a settings asset can refer only to templates and resources";
            return nullptr;
        }
        if (!text("name", name)) return nullptr;
        // Names need not be unique: the first object added with this name wins.
        for (GameObject* g : objects)
            if (g->name == name) {
                target = g;
                break;
            }
        if (!target) {
            error = "no object named '" + name + "' in this file";
            return nullptr;
        }
    } else if (value.contains("prefab")) {
        if (!text("prefab", name)) return nullptr;
        Prefab* prefab = Prefabs::Load(name);
        if (!prefab || !prefab->root()) {
            error = "template '" + name + "' could not be loaded";
            return nullptr;
        }
        // A template stands for its root object; Convert can still pick a component of it.
        target = prefab->root();
    } else {
        if (!text("resource", name)) return nullptr;
        // The loader is given the wanted type itself, so the result is returned without going
        // through Convert.
        target = Resources::LoadObject(name, wanted, true);
        if (!target) {
            error = "no resource '" + name + "' of type " + wanted.Name();
            return nullptr;
        }
        return target;
    }
    return Convert(target, named, wanted, error);
}

// Tries the target itself, then the object that owns it, then a component on that object. If a
// Rigidbody is wanted and the id names a GameObject, the object's Rigidbody is returned; if a
// GameObject is wanted and the id names a Rigidbody, its object is.
Object* SceneReferences::Convert(Object* target, const TypeInfo* named, const TypeInfo& wanted,
                                 std::string& error) const {
    // An explicit type is applied first and must be found. It also works from a component, by way
    // of its object, so the id of one component can lead to another beside it.
    if (named) {
        auto* g = dynamic_cast<GameObject*>(target);
        if (!g)
            if (auto* c = dynamic_cast<Component*>(target)) g = c->gameObject();
        Component* c = g ? g->FindComponent(*named) : nullptr;
        if (!c) {
            error = Describe(target) + " has no " + named->Name();
            return nullptr;
        }
        target = c;
    }
    // The direct match comes first, so a component that already fits is not swapped for its object
    // or for another component of the same type.
    if (target->GetType().IsA(wanted)) return target;
    if (auto* c = dynamic_cast<Component*>(target); c && GameObject::StaticType().IsA(wanted))
        return c->gameObject();
    if (wanted.IsA(Component::StaticType())) {
        GameObject* g = dynamic_cast<GameObject*>(target);
        if (!g)
            if (auto* c = dynamic_cast<Component*>(target)) g = c->gameObject();
        if (g)
            if (Component* c = g->FindComponent(wanted)) return c;
    }
    error = Describe(target) + " is not a " + wanted.Name() +
            (wanted.IsA(Component::StaticType()) ? " and its object has none" : "");
    return nullptr;
}

}  // namespace engine
