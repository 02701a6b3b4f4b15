#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace engine {

class TypeInfo;

/// Owns the assets of the current engine that are not scene objects: materials, meshes, textures,
/// sprites, audio and animation clips, animator controllers. Assets live until the engine goes
/// away; one that was destroyed (Object::Destroy) is released when a scene unloads, so handles
/// taken before can still read it until then.
class AssetStore : public EngineSystem {
public:
    static constexpr const char* Name = "assets";

    /// The current engine's store, added on first use.
    static AssetStore& Current();

    /// Makes an asset owned by the current store.
    template <typename T, typename... A>
    static T* Create(A&&... args) {
        auto asset = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = asset.get();
        Current().Adopt(std::move(asset));
        return raw;
    }
    void Adopt(std::unique_ptr<Object> asset);
    int Count() const { return static_cast<int>(assets.size()); }

    /// Something that reads an asset of one type by name (from assets/resources); it logs its own
    /// failures and returns nullptr. Registered by the Register*Types functions.
    using Loader = std::function<Object*(const std::string& name)>;
    static void RegisterLoader(const TypeInfo& type, Loader loader);
    /// Some registered loader makes `wanted` or a type derived from it (Object itself excluded),
    /// so a resource reference of that type should come through Load.
    static bool CanLoad(const TypeInfo& wanted);
    /// The asset of `wanted` (or a type derived from it) with that name: the one loaded before, or
    /// a fresh load through the registered loaders. nullptr when nothing can provide it (logged by
    /// the loader; an error here when no loader knows the type).
    static Object* Load(const TypeInfo& wanted, const std::string& name);
    template <typename T>
    static T* Load(const std::string& name) {
        return dynamic_cast<T*>(Load(T::StaticType(), name));
    }
    /// Already loaded by name, without loading.
    Object* FindLoaded(const TypeInfo& wanted, const std::string& name) const;

    /// assets/resources/<folder>/<name>.json (folder may be empty).
    static std::string ResourcePath(std::string_view folder, const std::string& name);

    void SceneUnloading(Scene& scene) override;

private:
    std::vector<std::unique_ptr<Object>> assets;
    std::map<std::pair<const TypeInfo*, std::string>, Ref<Object>> loaded;
};

}  // namespace engine
