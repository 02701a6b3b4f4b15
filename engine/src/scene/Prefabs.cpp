/*
 * Loads templates by name from JSON files and keeps each one for as long as its engine lives. Load
 * checks the name, looks in the cache and then among the templates still being read, and only then
 * goes to the file, which SceneLoader turns into a Prefab. The cache is an engine system created
 * on the first Load, so a new engine starts with an empty one.
 */
#include "engine/scene/Prefabs.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneLoader.h"
#include "resources/AssetJson.h"
#include "resources/AssetPaths.h"

namespace engine {

namespace {

// Templates are engine objects, so the cache lives and dies with its engine.
class PrefabCache : public EngineSystem {
public:
    // Prefabs are held by pointer, so the raw pointers Load returns survive a rehash when more are
    // added.
    std::unordered_map<std::string, std::unique_ptr<Prefab>> loaded;
    // Being read: a template may refer to itself or to one that refers back.
    std::unordered_map<std::string, Prefab*> reading;
};

PrefabCache* Cache() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    if (auto* cache = engine.System<PrefabCache>("prefabs")) return cache;
    auto owned = std::make_unique<PrefabCache>();
    PrefabCache* cache = owned.get();
    engine.AddSystem("prefabs", std::move(owned));
    return cache;
}

}  // namespace

bool Prefabs::IsLoaded(const std::string& name) {
    // Looks the system up directly instead of through Cache(), so asking does not create one.
    PrefabCache* cache = Engine::HasCurrent() ? Engine::Current().System<PrefabCache>("prefabs") : nullptr;
    return cache && cache->loaded.count(name) > 0;
}

Prefab* Prefabs::Load(const std::string& name) {
    if (!IsSafeAssetName(name)) {
        Log::Error("Prefabs: '" + name + "' is not a template name");
        return nullptr;
    }
    PrefabCache* cache = Cache();
    if (!cache) {
        Log::Error("Prefabs: no engine is running; template '" + name + "' not loaded");
        return nullptr;
    }
    if (auto it = cache->loaded.find(name); it != cache->loaded.end()) return it->second.get();
    // Reached when reading a template leads back to itself, as in A to B to A. The inner call gets
    // the unfinished A, which ends the recursion; its objects may not all exist yet.
    if (auto it = cache->reading.find(name); it != cache->reading.end()) return it->second;

    std::string path = AssetPath("prefabs", name, ".json");
    if (!Files::Exists(path)) {
        Log::Error("Prefabs: there is no template '" + name + "' (" + path + ")");
        return nullptr;
    }
    std::string text;
    if (!Files::ReadAllText(path, text)) return nullptr;
    nlohmann::json doc;
    std::string error;
    if (!ParseAssetJson(text, doc, error)) {
        Log::Error("Template '" + path + "' not loaded: " + error);
        return nullptr;
    }
    auto prefab = std::make_unique<Prefab>(name);
    cache->reading[name] = prefab.get();
    bool ok = SceneLoader::ReadPrefab(doc, path, *prefab);
    // Removed before the result is checked: on failure `prefab` is freed on return, and a leftover
    // entry would point at it. A failed template is not cached, so the next Load reads the file
    // again.
    cache->reading.erase(name);
    if (!ok) return nullptr;
    Prefab* raw = prefab.get();
    cache->loaded[name] = std::move(prefab);
    return raw;
}

}  // namespace engine
