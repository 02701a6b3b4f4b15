#pragma once
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/devtools/IPrefabCatalogue.h"

namespace game {

/// A stored asset by identity. Empty when the asset is not catalogued (always, in the game's build).
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(const engine::Object* asset) { SetFromObject(asset); }

    const std::string& guid() const { return guidValue; }
    void SetGuid(std::string value) { guidValue = std::move(value); }
    /// Kept for the record's shape: paths are not tracked.
    std::string path() const { return {}; }
    void SetPath(const std::string&) {}

    /// Records the asset's identity; false (and an empty reference) when it has none.
    bool SetFromObject(const engine::Object* asset);
    /// The asset, or nullptr when the reference is empty or does not resolve.
    template <typename T>
    T* As() const {
        if (IsNullAssetReference()) return nullptr;
        IPrefabCatalogue* catalogue = IPrefabCatalogue::Current();
        engine::Object* found = catalogue ? catalogue->FindAsset(guidValue) : nullptr;
        if (!engine::Object::IsAlive(found)) return nullptr;
        if constexpr (std::is_same_v<T, engine::Transform>)
            if (auto* g = dynamic_cast<engine::GameObject*>(found)) return g->transform();
        return dynamic_cast<T*>(found);
    }
    bool IsNullAssetReference() const { return guidValue.empty(); }
    /// Pastes the reference into a component's field: an empty reference, or one that no longer
    /// resolves (logged), leaves the field as it is rather than clearing what the template holds.
    template <typename T>
    void PasteInto(engine::Ref<T>& field, const char* what) const {
        if (IsNullAssetReference()) return;
        if (T* asset = As<T>()) {
            field = asset;
            return;
        }
        engine::Log::Warning(std::string("No asset with guid ") + guidValue + " for " + what +
                             "; the template's stays");
    }

    bool Equals(const AssetReference* other) const;
    bool operator==(const AssetReference& other) const { return Equals(&other); }

private:
    std::string guidValue;
};

}  // namespace game
