/*
 * Fills and resolves template identities through the one catalogue installed for the process, and
 * turns them into text and JSON. Both directions ask for the current catalogue at each call, so
 * installing or removing one takes effect at once.
 */
#include "game/devtools/PrefabDetails.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "game/devtools/IPrefabCatalogue.h"

namespace game {

namespace {
// Not owned: whoever installs a catalogue must set this back to nullptr before destroying it.
IPrefabCatalogue* current = nullptr;
}

IPrefabCatalogue* IPrefabCatalogue::Current() { return current; }
void IPrefabCatalogue::SetCurrent(IPrefabCatalogue* catalogue) { current = catalogue; }

void PrefabDetails::SetDetailsForPrefabOfObject(const engine::GameObject& object) {
    if (IPrefabCatalogue* catalogue = IPrefabCatalogue::Current()) {
        *this = catalogue->DetailsFor(object);
        return;
    }
    // Without a catalogue the fields are cleared, so a reused record does not keep the identity of
    // an earlier object.
    hasPrefab = false;
    guid.clear();
    assetPath.clear();
}

// A nullptr can mean that no catalogue is installed or that the catalogue did not find the
// template; the result does not tell which.
engine::GameObject* PrefabDetails::FindPrefab() const {
    IPrefabCatalogue* catalogue = IPrefabCatalogue::Current();
    return catalogue ? catalogue->FindTemplate(*this) : nullptr;
}

bool PrefabDetails::Equals(const PrefabDetails* other) const {
    return other && hasPrefab == other->hasPrefab && guid == other->guid && assetPath == other->assetPath;
}

std::string PrefabDetails::ToString() const {
    return engine::Fmt::Format("[PrefabDetails] hasPrefab: {0}, assetPath: {1}, guid: {2}", hasPrefab,
                               assetPath, guid);
}

std::string PrefabDetails::ToHelpfulStringForMissingPrefab() const {
    return engine::Fmt::Format("Could not find prefab at assetPath: {0}, guid: {1}", assetPath, guid);
}

nlohmann::json PrefabDetails::ToJson() const {
    return {{"hasPrefab", hasPrefab}, {"guid", guid}, {"assetPath", assetPath}};
}

bool PrefabDetails::FromJson(const nlohmann::json& j, std::string& error) {
    // Every check comes before the first assignment, so bad data leaves the record as it was.
    // Empty texts are accepted.
    if (!j.is_object() || !j.contains("hasPrefab") || !j["hasPrefab"].is_boolean() || !j.contains("guid") ||
        !j["guid"].is_string() || !j.contains("assetPath") || !j["assetPath"].is_string()) {
        error = "prefabDetails: expected hasPrefab (bool), guid and assetPath (texts)";
        return false;
    }
    hasPrefab = j["hasPrefab"].get<bool>();
    guid = j["guid"].get<std::string>();
    assetPath = j["assetPath"].get<std::string>();
    return true;
}

}  // namespace game
