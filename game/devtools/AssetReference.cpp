/*
 * Holds an asset's catalogue identity: SetFromObject clears the old value first, so a failed
 * lookup leaves it empty, and Equals compares identities, with a null pointer never equal.
 */
#include "game/devtools/AssetReference.h"

namespace game {

bool AssetReference::SetFromObject(const engine::Object* asset) {
    guidValue.clear();
    IPrefabCatalogue* catalogue = IPrefabCatalogue::Current();
    if (!catalogue || !engine::Object::IsAlive(asset)) return false;
    guidValue = catalogue->AssetIdentity(*asset);
    return !guidValue.empty();
}

bool AssetReference::Equals(const AssetReference* other) const {
    if (!other) return false;
    if (IsNullAssetReference() && other->IsNullAssetReference()) return true;
    return guidValue == other->guidValue;
}

}  // namespace game
