/*
 * Loads settings and text assets by name and keeps them in a cache owned by the current engine, so
 * repeated requests return the same object. LoadObject picks the loader from the wanted type;
 * settings go through LoadSettings, which parses the file and has ReadSettings build and fill the
 * object. A failed load leaves an empty entry, so the file is not tried again until the cache is
 * cleared. Callers get plain pointers that the cache owns, and for that reason objects dropped
 * from the maps are retired and not freed.
 */
#include "engine/resources/Resources.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/AssetStore.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Files.h"
#include "engine/scene/Engine.h"
#include "resources/AssetJson.h"
#include "resources/AssetPaths.h"
#include "scene/SceneReferences.h"

namespace engine {

using nlohmann::json;

namespace {

struct Entry {
    std::unique_ptr<Object> object;  // null: missing or broken, remembered so a fallback stays cheap
};

// Assets are engine objects, so the cache lives and dies with its engine.
class ResourceCache : public EngineSystem {
public:
    // Keyed by the full resource name, so "A/One" and "B/One" stay apart although both objects are
    // named "One".
    std::unordered_map<std::string, Entry> settings;
    std::unordered_map<std::string, Entry> texts;
    // Being read: assets may refer to each other.
    std::unordered_map<std::string, Object*> reading;
    // Forgotten by UnloadUnusedAssets; callers may still hold them.
    std::vector<std::unique_ptr<Object>> retired;

    // Leaves the entry in place with a null object, the same state as a failed load; callers then
    // erase or refill it.
    void Retire(Entry& e) {
        if (e.object) retired.push_back(std::move(e.object));
    }
};

// Gives null when no engine is running. Otherwise the cache is created on first use and handed to
// the engine, with the raw pointer taken before ownership moves.
ResourceCache* Cache() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    if (auto* cache = engine.System<ResourceCache>("resources")) return cache;
    auto owned = std::make_unique<ResourceCache>();
    ResourceCache* cache = owned.get();
    engine.AddSystem("resources", std::move(owned));
    return cache;
}

// "Levels/One" gives "One", and a name without a slash is returned whole.
std::string BaseName(const std::string& name) {
    auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// A missing optional asset is only information, while a missing required one is an error.
void ReportMissing(const std::string& what, const std::string& name, bool required) {
    std::string text = "Resources: there is no " + what + " '" + name + "' in " +
                       Files::Combine(Files::DataPath(), "resources");
    if (required)
        Log::Error(text);
    else
        Log::Info(text);
}

// Carries the state of one settings load: the field being read, the first error and the work put
// off until the fields are set.
class AssetContext : public LoadContext {
public:
    explicit AssetContext(std::string path) : path(std::move(path)), references(false) {}
    std::string path;
    std::string field;
    std::string error;
    std::vector<std::pair<std::string, std::function<void()>>> fixups;
    SceneReferences references;

    // The first message wins, since later ones are often results of it. It names the current
    // field, so field has to be set before a step that may fail.
    void Fail(std::string_view message) {
        if (!error.empty()) return;
        error = "Resource '" + path + "' not loaded: " + (field.empty() ? "" : "field '" + field + "': ") +
                std::string(message);
    }
    // The field name is stored with the work, so an error raised later is still reported against
    // the right field.
    void Defer(std::function<void()> fixup) override { fixups.emplace_back(field, std::move(fixup)); }
    Object* ResolveReference(const json& value, const TypeInfo& wanted, std::string& err) override {
        return references.Resolve(value, wanted, err);
    }
    void ReportError(std::string_view message) override { Fail(message); }
};

// Fills a new settings object from its record; false with ctx.error set.
bool ReadSettings(const json& doc, ResourceCache& cache, const std::string& name, AssetContext& ctx,
                  std::unique_ptr<Object>& out) {
    if (!doc.is_object()) {
        ctx.Fail("expected an object with \"type\" and \"fields\"");
        return false;
    }
    // Unknown keys are refused instead of ignored, so a misspelt "fields" is reported and does not
    // quietly leave the defaults.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "type" && it.key() != "fields") {
            ctx.field = it.key();
            ctx.Fail("unknown key (a settings asset has \"type\" and \"fields\")");
            return false;
        }
    auto typeIt = doc.find("type");
    if (typeIt == doc.end() || !typeIt->is_string()) {
        ctx.Fail("needs \"type\": the name of a registered settings type");
        return false;
    }
    const std::string& typeName = typeIt->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type) {
        ctx.Fail("unknown type '" + typeName + "'");
        return false;
    }
    // Both are needed: the type must derive from ScriptableObject, and a type without a factory
    // cannot be created.
    if (!type->IsA(ScriptableObject::StaticType()) || !type->factory) {
        ctx.Fail("'" + typeName + "' is not a settings type that can be created");
        return false;
    }
    out = type->factory();
    auto* asset = dynamic_cast<ScriptableObject*>(out.get());
    if (!asset) {
        ctx.Fail("'" + typeName + "' is not a settings type that can be created");
        return false;
    }
    asset->name = BaseName(name);
    // Registered before any field is read, so if A refers to B and B back to A, the second request
    // for A gets this unfinished object instead of starting an endless load.
    cache.reading[name] = asset;
    auto fields = doc.find("fields");
    if (fields != doc.end()) {
        if (!fields->is_object()) {
            ctx.field = "fields";
            ctx.Fail("expected an object of field values");
            return false;
        }
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            ctx.field = it.key();
            const FieldInfo* field = type->FindField(it.key());
            if (!field) {
                ctx.Fail("no such field on " + typeName);
                return false;
            }
            std::string err;
            if (!field->set(*asset, *it, ctx, err)) {
                // A setter may fail without a message; the field's kind then supplies one.
                ctx.Fail(err.empty() ? "expected " + field->kind : err);
                return false;
            }
        }
    }
    // Deferred work waits until all the fields are set and stops at the first error.
    for (size_t i = 0; i < ctx.fixups.size() && ctx.error.empty(); ++i) {
        ctx.field = ctx.fixups[i].first;
        ctx.fixups[i].second();
    }
    return ctx.error.empty();
}

Object* LoadSettings(ResourceCache& cache, const std::string& name, bool required) {
    // This must come before the settings lookup. While an asset is being read, its settings entry
    // exists but is still null, and would be taken for a failed load.
    if (auto it = cache.reading.find(name); it != cache.reading.end()) return it->second;
    auto found = cache.settings.find(name);
    if (found != cache.settings.end()) {
        Entry& e = found->second;
        if (!e.object) {
            // An earlier optional request may have logged just information, so a required one
            // reports again.
            if (required) ReportMissing("settings asset", name, true);
            return nullptr;
        }
        if (!e.object->IsDestroyed()) return e.object.get();
        // The object was destroyed but callers may still point at it, so its memory is kept while
        // a fresh copy is loaded.
        cache.Retire(e);
        cache.settings.erase(found);
    }
    // Remembered as missing or broken unless the read below succeeds.
    Entry& entry = cache.settings[name];
    std::string path = AssetPath("resources", name, ".json");
    if (!Files::Exists(path)) {
        ReportMissing("settings asset", name, required);
        return nullptr;
    }
    std::string text;
    if (!Files::ReadAllText(path, text)) return nullptr;
    json doc;
    std::string error;
    if (!ParseAssetJson(text, doc, error)) {
        Log::Error("Resource '" + path + "' not loaded: " + error);
        return nullptr;
    }
    AssetContext ctx(path);
    std::unique_ptr<Object> made;
    bool ok = false;
    try {
        ok = ReadSettings(doc, cache, name, ctx, made);
    } catch (const std::exception& ex) {
        ctx.Fail(std::string("cannot be read: ") + ex.what());
    }
    // Done on success and failure alike, or later requests would keep getting the object from here
    // instead of from the settings entry.
    cache.reading.erase(name);
    if (!ok) {
        Log::Error(ctx.error);
        // Something read meanwhile may point at it: keep the memory, never hand it out.
        if (made) cache.retired.push_back(std::move(made));
        return nullptr;
    }
    // References into an unordered_map survive rehashing, so entry is still valid even if nested
    // loads added other names.
    entry.object = std::move(made);
    return entry.object.get();
}

}  // namespace

// The name is checked before the cache is touched, so a refused name leaves no entry behind.
TextAsset* Resources::LoadText(const std::string& name, bool required) {
    if (!IsSafeAssetName(name)) {
        Log::Error("Resources: '" + name + "' is not a resource name");
        return nullptr;
    }
    ResourceCache* cache = Cache();
    if (!cache) {
        Log::Error("Resources: no engine is running; '" + name + "' not loaded");
        return nullptr;
    }
    auto found = cache->texts.find(name);
    if (found != cache->texts.end()) {
        Entry& e = found->second;
        if (!e.object) {
            if (required) ReportMissing("text asset", name, true);
            return nullptr;
        }
        // The cast holds because texts is filled only below, with TextAsset objects.
        if (!e.object->IsDestroyed()) return static_cast<TextAsset*>(e.object.get());
        // Retiring empties the entry, and the lookup below finds that same entry and refills it.
        cache->Retire(e);
    }
    Entry& entry = cache->texts[name];
    static const char* const kExtensions[] = {".txt", ".json",  ".csv",  ".xml",
                                              ".md",  ".bytes", ".yaml", ".html"};
    // The first extension that exists wins: with both credits.txt and credits.json present,
    // "credits" gives the .txt file. If that file cannot be read, the others are not tried.
    for (const char* ext : kExtensions) {
        std::string path = AssetPath("resources", name, ext);
        if (!Files::Exists(path)) continue;
        std::string text;
        if (!Files::ReadAllText(path, text)) return nullptr;
        auto asset = std::make_unique<TextAsset>();
        asset->name = BaseName(name);
        asset->text = std::move(text);
        entry.object = std::move(asset);
        return static_cast<TextAsset*>(entry.object.get());
    }
    ReportMissing("text asset", name, required);
    return nullptr;
}

// Text types are sent on first, then types with a loader in AssetStore, and what remains is
// treated as a settings asset.
Object* Resources::LoadObject(const std::string& name, const TypeInfo& type, bool required) {
    if (type.IsA(TextAsset::StaticType())) return LoadText(name, required);
    if (!IsSafeAssetName(name)) {
        Log::Error("Resources: '" + name + "' is not a resource name");
        return nullptr;
    }
    // Clips, materials, textures, sprites and controllers have loaders of their own.
    if (AssetStore::CanLoad(type)) return AssetStore::Load(type, name);
    ResourceCache* cache = Cache();
    if (!cache) {
        Log::Error("Resources: no engine is running; '" + name + "' not loaded");
        return nullptr;
    }
    // A reference of no particular type takes a text asset when there is no settings asset.
    if (&type == &Object::StaticType() && !Files::Exists(AssetPath("resources", name, ".json")) &&
        !cache->settings.count(name))
        return LoadText(name, required);
    Object* asset = LoadSettings(*cache, name, required);
    if (!asset) return nullptr;
    // A mismatch refuses this request but leaves the asset cached, so a later request with a
    // fitting type succeeds without another read.
    if (!asset->GetType().IsA(type)) {
        Log::Error("Resources: '" + name + "' is a " + asset->GetType().Name() + ", not a " + type.Name());
        return nullptr;
    }
    return asset;
}

// Retires every cached object without checking whether it is in use, so held pointers stay valid
// and the memory is kept until the cache goes. Later requests read the files again, and remembered
// failures are forgotten too, so a file added since is found. The lookup does not go through
// Cache, which would create a cache just to empty it.
void Resources::UnloadUnusedAssets() {
    ResourceCache* cache =
        Engine::HasCurrent() ? Engine::Current().System<ResourceCache>("resources") : nullptr;
    if (!cache) return;
    for (auto* map : {&cache->settings, &cache->texts}) {
        for (auto& [name, e] : *map) cache->Retire(e);
        map->clear();
    }
}

}  // namespace engine
