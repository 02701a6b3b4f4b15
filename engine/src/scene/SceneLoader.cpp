/*
 * Turns scene and template JSON into game objects, all or nothing for scenes: objects are first
 * staged outside any scene, and only a file read without error is placed and woken. Build does the
 * reading in passes: headers, creation, parent links, then state and components, and finally
 * deferred fixups. FileContext travels through these passes with the current location, the ids
 * seen and the first error. Templates take the same path, but their objects are created straight
 * in a Prefab and are not woken.
 */
#include "engine/scene/SceneLoader.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "resources/AssetJson.h"
#include "scene/SceneReferences.h"

namespace engine {

using nlohmann::json;

StagedObjects::StagedObjects() = default;
StagedObjects::~StagedObjects() { Clear(); }

// Moving a vector leaves the source empty, so its destructor has nothing to unlink.
StagedObjects::StagedObjects(StagedObjects&& other) noexcept : owned(std::move(other.owned)) {}

StagedObjects& StagedObjects::operator=(StagedObjects&& other) noexcept {
    if (this != &other) {
        // The objects held so far must be unlinked before the vector frees them, which a plain
        // vector move would not do.
        Clear();
        owned = std::move(other.owned);
    }
    return *this;
}

// The pointers are borrowed: they hold until the set is cleared, or until Place hands the objects
// to a scene that then owns them.
std::vector<GameObject*> StagedObjects::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(owned.size());
    for (auto& o : owned) out.push_back(o.get());
    return out;
}

void StagedObjects::Clear() {
    // Transforms hold raw links to each other: cut them before anything is freed.
    for (auto& o : owned) o->transform()->DetachChildren();
    owned.clear();
}

namespace {

// Highest number of levels in a hierarchy, the root included: a chain of 1000 objects loads, one
// of 1001 is refused.
constexpr int kMaxHierarchyDepth = 1000;

// Where in the file a problem is, for the one error a broken file logs.
struct Location {
    int objectIndex = -1;
    std::string objectName;
    bool hasId = false;
    long long objectId = 0;
    std::string component;
    std::string field;
};

// State of one read. The readers set `where` before they check a value, so Fail can say where the
// trouble is without being told.
class FileContext : public LoadContext {
public:
    FileContext(std::string_view what, std::string_view source) : what(what), source(source) {}

    std::string what;
    std::string source;
    std::string error;
    Location where;
    // Each fixup keeps the location it was deferred from, because `where` has long moved on when
    // it runs.
    std::vector<std::pair<Location, std::function<void()>>> fixups;
    SceneReferences references;

    bool Failed() const { return !error.empty(); }
    void Fail(std::string_view message) { Fail(where, message); }
    void Fail(const Location& at, std::string_view message) {
        // The first error wins, as later ones are often its consequences. With object 3 named
        // Lamp, id 7 and a bad field, the text reads: Scene 'a.json' not loaded: object 'Lamp' (id
        // 7), component Light, field 'range': and then the message. Without a name it says object
        // #3.
        if (Failed()) return;
        std::string text = what + " '" + source + "' not loaded: ";
        if (at.objectIndex >= 0) {
            text += "object ";
            text += at.objectName.empty() ? "#" + std::to_string(at.objectIndex) : "'" + at.objectName + "'";
            if (at.hasId) text += " (id " + std::to_string(at.objectId) + ")";
            if (!at.component.empty()) text += ", component " + at.component;
            if (!at.field.empty()) text += ", field '" + at.field + "'";
            text += ": ";
        } else if (!at.field.empty()) {
            text += "key '" + at.field + "': ";
        }
        text += message;
        error = std::move(text);
    }
    // Name lookup before :: passes over functions, so Log::Error means the logger and not this
    // method.
    void Log() const { Log::Error(error); }

    void Defer(std::function<void()> fixup) override { fixups.emplace_back(where, std::move(fixup)); }
    Object* ResolveReference(const json& value, const TypeInfo& wanted, std::string& err) override {
        return references.Resolve(value, wanted, err);
    }
    // A reported error fails the whole file, while the context used for cloning just logs it.
    void ReportError(std::string_view message) override { Fail(message); }

    bool RunFixups() {
        for (size_t i = 0; i < fixups.size() && !Failed(); ++i) {
            where = fixups[i].first;
            fixups[i].second();
        }
        // Also catches an error reported during reading by a setter that still returned true; in
        // that case the loop does not run at all.
        return !Failed();
    }
};

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// One object of the file between passes. `data` points into the document, which must outlive the
// entry, and `object` stays null until the creation pass.
struct ObjectEntry {
    const json* data = nullptr;
    GameObject* object = nullptr;
    bool hasParent = false;
    long long parentId = 0;
    Location at;
};

using Creator = std::function<GameObject*(const std::string& name)>;

// Reads the components of one object; false with the context failed.
bool ReadComponents(const json& list, GameObject& g, FileContext& ctx) {
    if (!list.is_array()) {
        ctx.Fail("expected an array of components");
        return false;
    }
    const TypeRegistry& registry = TypeRegistry::Instance();
    // `where` is narrowed to a component and a field below. Each round starts again from this copy
    // so nothing of the previous component shows up in a message, and on success it is put back.
    const Location objectAt = ctx.where;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        ctx.where = objectAt;
        // The index stands in for the name until the type is known to be a string.
        ctx.where.component = "#" + std::to_string(i);
        if (!entry.is_object()) {
            ctx.Fail("expected an object with \"type\" and \"fields\"");
            return false;
        }
        auto typeIt = entry.find("type");
        if (typeIt == entry.end() || !typeIt->is_string()) {
            ctx.Fail("needs \"type\": the name of a registered component type");
            return false;
        }
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        ctx.where.component = typeName;
        // Unknown keys are errors, so a misspelt "enabled" is reported instead of silently
        // ignored.
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (!IsOneOf(it.key(), {"type", "enabled", "fields", "id"})) {
                ctx.where.field = it.key();
                ctx.Fail("unknown key (a component has \"type\", \"id\", \"enabled\" and \"fields\")");
                return false;
            }
        const TypeInfo* type = registry.Find(typeName);
        if (!type) {
            ctx.Fail("unknown type '" + typeName + "'");
            return false;
        }
        if (!type->IsA(Component::StaticType())) {
            ctx.Fail("'" + typeName + "' is not a component type");
            return false;
        }
        Component* component = nullptr;
        if (type == &Transform::StaticType()) {
            component = g.transform();  // every object has its transform already
        } else {
            // A type without a factory yields null here, and the cast below then turns it into the
            // error for abstract types.
            std::unique_ptr<Object> made = type->factory ? type->factory() : nullptr;
            auto* c = dynamic_cast<Component*>(made.get());
            if (!c) {
                ctx.Fail("type '" + typeName + "' cannot be created (abstract)");
                return false;
            }
            // The cast pointer is taken over by a new unique_ptr, so `made` has to let go first.
            made.release();
            component = g.AddComponentObject(std::unique_ptr<Component>(c), false);
        }
        if (auto id = entry.find("id"); id != entry.end()) {
            ctx.where.field = "id";
            if (!id->is_number_integer()) {
                ctx.Fail("expected a whole number");
                return false;
            }
            // Components and objects share one set of ids, so a component may not reuse the id of
            // any object in the file.
            if (!ctx.references.AddId(id->get<long long>(), component)) {
                ctx.Fail("id " + std::to_string(id->get<long long>()) + " is used twice in the file");
                return false;
            }
            ctx.where.field.clear();
        }
        if (auto en = entry.find("enabled"); en != entry.end()) {
            ctx.where.field = "enabled";
            if (!en->is_boolean()) {
                ctx.Fail("expected true or false");
                return false;
            }
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            // "enabled": true is accepted on any component since it changes nothing; false needs a
            // Behaviour to switch off.
            if (!behaviour && !en->get<bool>()) {
                ctx.Fail("a " + typeName + " cannot be disabled");
                return false;
            }
            if (behaviour) behaviour->SetEnabled(en->get<bool>());
            ctx.where.field.clear();
        }
        auto fields = entry.find("fields");
        if (fields == entry.end()) continue;
        if (!fields->is_object()) {
            ctx.where.field = "fields";
            ctx.Fail("expected an object of field values");
            return false;
        }
        // The JSON library keeps object keys sorted by default, so fields are set in key order and
        // not in the order written.
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            // Stays set while the setter runs, so a fixup deferred by it remembers this field.
            ctx.where.field = it.key();
            const FieldInfo* field = type->FindField(it.key());
            if (!field) {
                ctx.Fail("no such field on " + typeName);
                return false;
            }
            std::string err;
            if (!field->set(*component, *it, ctx, err)) {
                // A setter that gives no reason gets a message built from the field's kind.
                ctx.Fail(err.empty() ? "expected " + field->kind : err);
                return false;
            }
        }
    }
    ctx.where = objectAt;
    return true;
}

// A missing key is not an error: it returns true with `present` false and leaves `out` alone, so
// the caller must look at `present` before using the value.
bool ReadVector(const json& data, const char* key, Vector3& out, bool& present, FileContext& ctx) {
    auto it = data.find(key);
    present = it != data.end();
    if (!present) return true;
    ctx.where.field = key;
    std::string err;
    if (!FieldCodec<Vector3>::Read(*it, out, ctx, err)) {
        ctx.Fail(err);
        return false;
    }
    ctx.where.field.clear();
    return true;
}

bool ReadLayer(const json& value, int& layer, FileContext& ctx) {
    if (value.is_number_integer()) {
        // Checked at full width before narrowing: 4294967297 would become 1 as a 32-bit int and
        // pass for a valid layer.
        long long v = value.get<long long>();
        if (v < 0 || v > 31) {
            ctx.Fail("layer " + std::to_string(v) + " is outside 0..31");
            return false;
        }
        layer = static_cast<int>(v);
        return true;
    }
    if (value.is_string()) {
        int v = LayerMask::NameToLayer(value.get<std::string>());
        // A name that maps to nothing in 0..31 counts as unknown.
        if (v < 0 || v > 31) {
            ctx.Fail("unknown layer \"" + value.get<std::string>() + "\"");
            return false;
        }
        layer = v;
        return true;
    }
    ctx.Fail("expected a layer number or name");
    return false;
}

// The object's own keys (everything but its components); fills the entry's parent link.
bool ReadObjectHeader(ObjectEntry& e, FileContext& ctx) {
    // Name and id are read before the other keys, so later errors about this object can name it.
    const json& d = *e.data;
    ctx.where = e.at;
    auto name = d.find("name");
    if (name != d.end()) {
        if (!name->is_string()) {
            ctx.where.field = "name";
            ctx.Fail("expected a string");
            return false;
        }
        e.at.objectName = name->get<std::string>();
    }
    auto id = d.find("id");
    if (id != d.end()) {
        if (!id->is_number_integer()) {
            ctx.where.field = "id";
            ctx.Fail("expected a whole number");
            return false;
        }
        e.at.hasId = true;
        e.at.objectId = id->get<long long>();
    }
    // Taken again now that the name and id are filled in.
    ctx.where = e.at;
    for (auto it = d.begin(); it != d.end(); ++it)
        if (!IsOneOf(it.key(), {"id", "name", "tag", "layer", "active", "isStatic", "parent", "position",
                                "rotation", "scale", "components"})) {
            ctx.where.field = it.key();
            ctx.Fail("unknown key");
            return false;
        }
    auto parent = d.find("parent");
    // An explicit null means the same as no "parent" key: a root object.
    if (parent != d.end() && !parent->is_null()) {
        if (!parent->is_number_integer()) {
            ctx.where.field = "parent";
            ctx.Fail("expected the id of an object in this file, or null");
            return false;
        }
        e.hasParent = true;
        // Kept as a number only, because the object it names may not have been created yet.
        e.parentId = parent->get<long long>();
    }
    return true;
}

bool ReadObjectState(ObjectEntry& e, FileContext& ctx) {
    // Runs once the hierarchy is linked. Keys that are absent leave the object's own defaults in
    // place.
    const json& d = *e.data;
    GameObject& g = *e.object;
    ctx.where = e.at;
    if (auto tag = d.find("tag"); tag != d.end()) {
        ctx.where.field = "tag";
        if (!tag->is_string()) {
            ctx.Fail("expected a string");
            return false;
        }
        g.tag = tag->get<std::string>();
    }
    if (auto layer = d.find("layer"); layer != d.end()) {
        ctx.where.field = "layer";
        if (!ReadLayer(*layer, g.layer, ctx)) return false;
    }
    if (auto active = d.find("active"); active != d.end()) {
        ctx.where.field = "active";
        if (!active->is_boolean()) {
            ctx.Fail("expected true or false");
            return false;
        }
        g.SetActiveSilently(active->get<bool>());
    }
    if (auto isStatic = d.find("isStatic"); isStatic != d.end()) {
        ctx.where.field = "isStatic";
        if (!isStatic->is_boolean()) {
            ctx.Fail("expected true or false");
            return false;
        }
        g.isStatic = isStatic->get<bool>();
    }
    ctx.where.field.clear();
    Vector3 v;
    bool present = false;
    if (!ReadVector(d, "position", v, present, ctx)) return false;
    if (present) g.transform()->SetLocalPosition(v);
    if (!ReadVector(d, "rotation", v, present, ctx)) return false;
    // Rotation is written in the file as three Euler angles, not as a quaternion.
    if (present) g.transform()->SetLocalEulerAngles(v);
    if (!ReadVector(d, "scale", v, present, ctx)) return false;
    if (present) g.transform()->SetLocalScale(v);
    if (auto comps = d.find("components"); comps != d.end()) {
        ctx.where.field = "";
        if (!ReadComponents(*comps, g, ctx)) return false;
    }
    return true;
}

// Builds every object of the document through `create`. With `singleRoot` (templates) the one
// parentless object is created first, so it becomes the prefab's root.
bool Build(const json& doc, FileContext& ctx, const Creator& create, bool singleRoot) {
    if (!doc.is_object()) {
        ctx.Fail("expected an object with \"objects\": [...]");
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects") {
            ctx.where.field = it.key();
            ctx.Fail("unknown key (a scene file has \"objects\")");
            return false;
        }
    auto list = doc.find("objects");
    if (list == doc.end() || !list->is_array()) {
        ctx.where.field = "objects";
        ctx.Fail("expected an array of objects");
        return false;
    }
    // Sized once and not grown afterwards; indexes into it are what `order` holds.
    std::vector<ObjectEntry> entries(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        ObjectEntry& e = entries[i];
        e.data = &(*list)[i];
        e.at.objectIndex = static_cast<int>(i);
        if (!e.data->is_object()) {
            ctx.where = e.at;
            ctx.Fail("expected an object");
            return false;
        }
        if (!ReadObjectHeader(e, ctx)) return false;
    }

    // Order of creation only; `entries` stays in file order. For a template listing child, root,
    // child this becomes 1, 0, 2.
    std::vector<size_t> order;
    order.reserve(entries.size());
    if (singleRoot) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (!entries[i].hasParent) {
                if (!order.empty()) {
                    ctx.where = entries[i].at;
                    // A second parentless object is refused, since a prefab has a single root.
                    ctx.Fail("a template has one root object; '" + entries[order[0]].at.objectName +
                             "' is one already (give this object a parent)");
                    return false;
                }
                order.push_back(i);
            }
        if (order.empty()) {
            ctx.where = Location{};
            ctx.Fail("a template needs one object without a parent");
            return false;
        }
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].hasParent) order.push_back(i);
    } else {
        for (size_t i = 0; i < entries.size(); ++i) order.push_back(i);
    }

    for (size_t i : order) {
        ObjectEntry& e = entries[i];
        // The default name is for a missing "name" key; an empty string written in the file is
        // kept.
        e.object =
            create(e.at.objectName.empty() && !e.data->contains("name") ? "GameObject" : e.at.objectName);
        // Ids are registered as the objects are created, so the parent pass can find any of them
        // wherever it stands in the file.
        if (e.at.hasId && !ctx.references.AddId(e.at.objectId, e.object)) {
            ctx.where = e.at;
            ctx.where.field = "id";
            ctx.Fail("id " + std::to_string(e.at.objectId) + " is used twice in the file");
            return false;
        }
    }
    for (ObjectEntry& e : entries) ctx.references.AddObject(e.object);  // name lookups go in file order
    // Parents may come later in the file than their children.
    for (ObjectEntry& e : entries) {
        if (!e.hasParent) continue;
        ctx.where = e.at;
        ctx.where.field = "parent";
        // Component ids are added later, with the object state, so at this point an id can only
        // lead to a game object.
        auto* parent = dynamic_cast<GameObject*>(ctx.references.ById(e.parentId));
        if (!parent) {
            ctx.Fail("no object with id " + std::to_string(e.parentId) + " in this file");
            return false;
        }
        int depth = 0;
        // Climbs from the new parent to its root; meeting the object itself means the link would
        // close a circle. If A names B and B names A, A is linked first, then B's walk goes A, B
        // and stops. Links made so far have no loop, so the climb ends.
        for (Transform* t = parent->transform(); t; t = t->parent()) {
            if (t == e.object->transform()) {
                ctx.Fail("parent links form a loop");
                return false;
            }
            if (++depth > kMaxHierarchyDepth) {
                ctx.Fail("the hierarchy is deeper than " + std::to_string(kMaxHierarchyDepth) + " levels");
                return false;
            }
        }
        // Positions are read after this, so they are taken as local to the parent.
        e.object->transform()->SetParent(parent->transform(), false);
    }
    // Transform updates recurse through children: a hostile chain of links must not reach the stack's end.
    for (ObjectEntry& e : entries) {
        // The check while linking sees just the ancestors known then. If C is put under B and B
        // later goes under a long chain, C ends up deeper than was checked, so all objects are
        // measured again with the final links. The count includes the object itself and stops at
        // 1001.
        int depth = 0;
        for (Transform* t = e.object->transform(); t && depth <= kMaxHierarchyDepth; t = t->parent()) ++depth;
        if (depth > kMaxHierarchyDepth) {
            ctx.where = e.at;
            ctx.where.field = "parent";
            ctx.Fail("the hierarchy is deeper than " + std::to_string(kMaxHierarchyDepth) + " levels");
            return false;
        }
    }
    for (ObjectEntry& e : entries)
        if (!ReadObjectState(e, ctx)) return false;
    // Last, when all objects have their components and a deferred reference can reach any of them.
    return ctx.RunFixups();
}

bool BuildGuarded(const json& doc, FileContext& ctx, const Creator& create, bool singleRoot) {
    // JSON access can throw on a value of the wrong type; that becomes an ordinary load error
    // here. If an error was recorded before the throw, Fail keeps it.
    try {
        if (Build(doc, ctx, create, singleRoot)) return true;
    } catch (const std::exception& ex) {
        ctx.Fail(std::string("cannot be read: ") + ex.what());
    }
    // A false result without a message still gets one, so a failed read logs exactly one error
    // from here.
    if (!ctx.Failed()) ctx.Fail("cannot be read");
    ctx.Log();
    return false;
}

}  // namespace

// Turns a staged object into a live one. Its components are registered with the engine here, so
// this must come before the objects are woken.
void SceneLoader::MakeLive(GameObject& object) {
    object.isTemplate = false;
    Engine& engine = Engine::Current();
    for (auto& c : object.components)
        if (c.get() != object.transformComponent) engine.RegisterComponent(c.get());
}

bool SceneLoader::ReadJson(const json& document, std::string_view source, StagedObjects& out) {
    // Emptied at the start and filled only on success, so after a failure the caller holds no
    // objects, old or new.
    out.Clear();
    FileContext ctx("Scene", source);
    StagedObjects staged;
    Creator create = [&staged](const std::string& name) {
        auto g = std::make_unique<GameObject>(name);
        // Staged objects count as templates until MakeLive clears the flag.
        g->isTemplate = true;
        staged.owned.push_back(std::move(g));
        return staged.owned.back().get();
    };
    if (!BuildGuarded(document, ctx, create, false)) return false;
    out = std::move(staged);
    return true;
}

bool SceneLoader::ReadText(std::string_view text, std::string_view source, StagedObjects& out) {
    // Cleared here as well, because a parse error returns before ReadJson gets to do it.
    out.Clear();
    json doc;
    std::string error;
    if (!ParseAssetJson(text, doc, error)) {
        Log::Error("Scene '" + std::string(source) + "' not loaded: " + error);
        return false;
    }
    return ReadJson(doc, source, out);
}

bool SceneLoader::ReadFile(const std::string& path, StagedObjects& out) {
    out.Clear();
    if (!Files::Exists(path)) {
        Log::Error("Scene '" + path + "' not loaded: there is no such file");
        return false;
    }
    std::string text;
    if (!Files::ReadAllText(path, text)) return false;  // logged by Files
    return ReadText(text, path, out);
}

std::vector<GameObject*> SceneLoader::Place(StagedObjects& staged, Scene& scene) {
    std::vector<GameObject*> placed;
    placed.reserve(staged.owned.size());
    for (auto& owned : staged.owned) {
        MakeLive(*owned);
        placed.push_back(scene.Adopt(std::move(owned)));
    }
    // The pointers are null after the moves, and Clear, which the destructor calls, would
    // dereference them; emptying the vector prevents that.
    staged.owned.clear();
    return placed;
}

bool SceneLoader::LoadFile(const std::string& path, Scene& scene) {
    StagedObjects staged;
    // Reading finishes before the scene is touched, so a broken file leaves the scene as it was.
    if (!ReadFile(path, staged)) return false;
    // Woken in one call after all objects are in the scene, so none is woken while others of the
    // file are still missing from it.
    Engine::Current().AwakeObjects(Place(staged, scene));
    return true;
}

bool SceneLoader::LoadText(std::string_view text, std::string_view source, Scene& scene) {
    StagedObjects staged;
    if (!ReadText(text, source, staged)) return false;
    Engine::Current().AwakeObjects(Place(staged, scene));
    return true;
}

bool SceneLoader::ReadPrefab(const json& document, std::string_view source, Prefab& prefab) {
    // CreateObject makes only the first object the root, so leftovers from an earlier read would
    // keep that place.
    if (!prefab.Objects().empty()) {
        Log::Error("Template '" + std::string(source) + "' not loaded: the prefab is not empty");
        return false;
    }
    FileContext ctx("Template", source);
    Creator create = [&prefab](const std::string& name) { return prefab.CreateObject(name); };
    // On failure the prefab keeps the objects made so far; the caller should discard it, as
    // Prefabs::Load does.
    return BuildGuarded(document, ctx, create, true);
}

}  // namespace engine
