/*
 * Owns assets and loads them by type and name through registered loaders. Current finds the store
 * of the running engine, creating it on first use, and Load looks there for a loaded match before
 * it tries the loaders. The loader table is shared by the whole process, while owned assets and
 * the table of loaded names belong to one store. When a scene unloads, entries for objects that
 * are gone are cleared out.
 */
#include "engine/render/AssetStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/Files.h"

namespace engine {

namespace {
// The table is built on the first call, so loaders can be registered from static initialisers in
// any order.
std::vector<std::pair<const TypeInfo*, AssetStore::Loader>>& Loaders() {
    static std::vector<std::pair<const TypeInfo*, AssetStore::Loader>> loaders;
    return loaders;
}
}  // namespace

AssetStore& AssetStore::Current() {
    if (!Engine::HasCurrent()) {
        // Assets made before any engine exists (tools, static set-up) still need an owner.
        static AssetStore detached;
        return detached;
    }
    Engine& e = Engine::Current();
    if (auto* s = e.System<AssetStore>(Name)) return *s;
    auto store = std::make_unique<AssetStore>();
    // The plain pointer is taken first, because store is empty after the move.
    AssetStore* raw = store.get();
    e.AddSystem(Name, std::move(store));
    return *raw;
}

void AssetStore::Adopt(std::unique_ptr<Object> asset) {
    if (asset) assets.push_back(std::move(asset));
}

void AssetStore::RegisterLoader(const TypeInfo& type, Loader loader) {
    for (auto& l : Loaders())
        if (l.first == &type) {
            // Registering a type again swaps its loader but keeps its place, which matters because
            // Load tries the loaders in table order.
            l.second = std::move(loader);
            return;
        }
    Loaders().emplace_back(&type, std::move(loader));
}

bool AssetStore::CanLoad(const TypeInfo& wanted) {
    // Loaders return an Object, so asking for that base type would match any of them and say
    // nothing useful.
    if (&wanted == &Object::StaticType()) return false;
    for (auto& l : Loaders())
        if (l.first->IsA(wanted)) return true;
    return false;
}

// A loaded asset of a derived type satisfies a request for its base, provided the name is the
// same.
Object* AssetStore::FindLoaded(const TypeInfo& wanted, const std::string& name) const {
    for (auto& [key, ref] : loaded)
        if (key.second == name && key.first->IsA(wanted) && ref) return ref.Alive();
    return nullptr;
}

Object* AssetStore::Load(const TypeInfo& wanted, const std::string& name) {
    AssetStore& store = Current();
    if (Object* o = store.FindLoaded(wanted, name)) return o;
    bool anyLoader = false;
    for (auto& [type, loader] : Loaders()) {
        if (!type->IsA(wanted)) continue;
        anyLoader = true;
        if (Object* o = loader(name)) {
            // The key uses the loader's type, not the wanted one, so later requests for the base
            // or the derived type find the same object.
            store.loaded[{type, name}] = Ref<Object>(o);
            return o;
        }
    }
    // A loader that returns null is not reported here; this error is for types that no loader
    // covers.
    if (!anyLoader)
        Log::Error("No asset of type " + wanted.Name() + " can be loaded by name (\"" + name + "\")");
    return nullptr;
}

std::string AssetStore::ResourcePath(std::string_view folder, const std::string& name) {
    std::string base = Files::Combine(Files::DataPath(), "resources");
    if (!folder.empty()) base = Files::Combine(base, folder);
    return Files::Combine(base, name + ".json");
}

void AssetStore::SceneUnloading(Scene&) {
    assets.erase(std::remove_if(assets.begin(), assets.end(),
                                [](const std::unique_ptr<Object>& a) { return a->IsDestroyed(); }),
                 assets.end());
    // erase invalidates its iterator and returns the next one, hence the loop without an
    // increment.
    for (auto it = loaded.begin(); it != loaded.end();) it = it->second ? std::next(it) : loaded.erase(it);
}

}  // namespace engine
