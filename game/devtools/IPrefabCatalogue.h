#pragma once
#include <string>

#include "game/devtools/PrefabDetails.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace game {

/// Where the editor tooling records and resolves template and asset identities for the level
/// exporter. The game installs none: then no object has a template and no reference resolves.
class IPrefabCatalogue {
public:
    virtual ~IPrefabCatalogue() = default;
    /// The template a live object was made from; hasPrefab false when it is not known.
    virtual PrefabDetails DetailsFor(const engine::GameObject& object) const = 0;
    virtual engine::GameObject* FindTemplate(const PrefabDetails& details) const = 0;
    /// The stored identity of an asset (a template, a material); empty when it is not catalogued.
    virtual std::string AssetIdentity(const engine::Object& asset) const = 0;
    virtual engine::Object* FindAsset(const std::string& guid) const = 0;

    /// The catalogue the exporter uses (not owned); nullptr for none.
    static IPrefabCatalogue* Current();
    static void SetCurrent(IPrefabCatalogue* catalogue);
};

}  // namespace game
