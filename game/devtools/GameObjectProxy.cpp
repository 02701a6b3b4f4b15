/*
 * Captures a scene object as a name, template details and one entry per component, compares such
 * snapshots, stores them as JSON and rebuilds objects from them. Placement finds the snapshot's
 * template, lets Converter replace the snapshot while it has an update, checks that the component
 * chains agree, then instantiates the template and pastes each entry into the component at the
 * same index. Because pairing is by position, capture and paste both skip destroyed components and
 * keep the object's order. A missing template or a mismatched chain leaves a named placeholder
 * instead.
 */
#include "game/devtools/GameObjectProxy.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/devtools/Converter.h"
#include "game/devtools/EnemyExporterExtensionMethods.h"
#include "game/devtools/ProxyValue.h"

namespace game {

namespace {

// The separator depends on the text so far, not on the index, so empty names at the front vanish:
// {"", "Stats"} gives "Stats".
std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// A converter's result has its template's chain, so a second pass never converts again; the cap
// only keeps a faulty converter from looping.
constexpr int kMaxConversions = 8;

}  // namespace

// Members get their defaults before the body runs, so componentsToIgnore already holds its three
// names when the entries are built. Every live component gets an entry, ignored type or not, which
// keeps the chain complete.
GameObjectProxy::GameObjectProxy(const engine::GameObject& object) : name(object.name) {
    for (const auto& c : object.Components())
        if (!c->IsDestroyed()) components.emplace_back(c.get(), componentsToIgnore);
    prefabDetails.SetDetailsForPrefabOfObject(object);
}

GameObjectProxy::GameObjectProxy(std::vector<std::unique_ptr<ComponentProxy>> proxies) {
    for (auto& p : proxies) components.emplace_back(std::move(p));
}

std::vector<std::string> GameObjectProxy::GetComponentNames() const {
    std::vector<std::string> names;
    for (const auto& c : components) names.push_back(c.name);
    return names;
}

std::string GameObjectProxy::ChainText() const { return Join(GetComponentNames()); }

// The second argument is not used: the outcome is the same with either value.
bool GameObjectProxy::PlaceInScene(engine::Transform* parent, bool) const {
    const GameObjectProxy* current = this;
    std::unique_ptr<GameObjectProxy> converted;
    engine::GameObject* prefab = nullptr;
    // A conversion can change which template applies, so the template is looked up again on every
    // pass. With the cap at 8, passes 0 to 7 may convert, and pass 8 only finds the template for
    // the eighth result before leaving.
    for (int pass = 0;; ++pass) {
        prefab = current->prefabDetails.FindPrefab();
        if (!prefab) {
            std::string message = current->prefabDetails.ToHelpfulStringForMissingPrefab();
            engine::Log::Error(message);
            // The placeholder carries the message as its name, so the scene itself shows what is
            // missing.
            CreateEmptyPlaceholderObject(message, parent);
            return false;
        }
        if (pass >= kMaxConversions) break;
        auto next = Converter::UpdateIfNeeded(*current, *prefab);
        if (!next) break;
        // UpdateIfNeeded has finished reading *current, which may be the previous converted
        // snapshot, so that one can be freed now; current must then point at the new one.
        converted = std::move(next);
        current = converted.get();
    }
    // Checked against the template before copying, so a mismatch does not leave an unfilled copy
    // in the scene.
    if (!current->CanPasteOntoGameObject(*prefab)) {
        CreateEmptyPlaceholderObject(engine::Fmt::Format("Could not paste settings from '{0}' into '{1}'",
                                                         current->name, prefab->name),
                                     parent);
        return false;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(prefab);
    // This failure returns false without creating a placeholder.
    if (!copy) return false;
    current->PasteProxyObjectsIntoComponents(*copy);
    copy->transform()->SetParent(parent, true);
    return true;
}

// Both chains are compared as joined text, so the same components in another order do not match.
bool GameObjectProxy::CanPasteOntoGameObject(const engine::GameObject& object) const {
    std::string objectChain = Join(EnemyExporterExtensionMethods::GetComponentNames(object));
    std::string proxyChain = ChainText();
    if (objectChain == proxyChain) return true;
    engine::Log::Warning(
        engine::Fmt::Format(
            "Cannot paste values from proxy into gameobjects. (Click for details).\nProxy: {0}\nGameObj: {1}",
            proxyChain, objectChain),
        &object);
    engine::Log::Warning(
        engine::Fmt::Format("GameObjectContents: {0}, proxyContents: {1}", objectChain, proxyChain));
    return false;
}

void GameObjectProxy::PasteProxyObjectsIntoComponents(engine::GameObject& object) const {
    if (!CanPasteOntoGameObject(object)) return;
    object.name = name;
    std::vector<engine::Component*> live;
    for (const auto& c : object.Components())
        if (!c->IsDestroyed()) live.push_back(c.get());
    for (std::size_t i = 0; i < components.size() && i < live.size(); ++i) {
        const ComponentDetails& entry = components[i];
        std::string typeName = EnemyExporterExtensionMethods::TypeName(live[i]);
        engine::Log::Info(engine::Fmt::Format("PPOIC {0} -> {1}", entry.name, typeName));
        // A type mismatch skips only this index; later components are still pasted.
        if (entry.name != typeName) {
            engine::Log::Warning(engine::Fmt::Format("On {0}, expected {1} in index {2}, but got a {3}",
                                                     object.name, entry.name, static_cast<int>(i), typeName));
            continue;
        }
        // Ignored entries and entries without a proxy leave the component's own values in place.
        if (entry.ignored || !entry.proxy) continue;
        engine::Log::Info(
            engine::Fmt::Format("<color=blue><b>realCompoent {0}</b></color>", live[i]->gameObject()->name));
        entry.proxy->PasteProxyValuesIntoComponent(live[i]);
    }
}

engine::GameObject* GameObjectProxy::CreateEmptyPlaceholderObject(const std::string& name,
                                                                  engine::Transform* parent) {
    engine::GameObject* placeholder = engine::GameObject::Create(name);
    if (parent) placeholder->transform()->SetParent(parent, true);
    return placeholder;
}

std::vector<AssetReference> GameObjectProxy::GetAllAssetReferences() const {
    std::vector<AssetReference> refs;
    for (const auto& c : components)
        if (c.proxy)
            for (auto& r : c.proxy->GetAllAssetReferences()) refs.push_back(r);
    return refs;
}

bool GameObjectProxy::Equals(const GameObjectProxy* other, bool verbose) const {
    if (!other) {
        if (verbose) engine::Log::Warning("Proxy GameObject A == B? B is null");
        return false;
    }
    // The report is built before the count check, so snapshots of different lengths are still
    // listed in full. With 3 and 2 components, index 2 shows the first side's entry against ----
    // and ends in Nope.
    if (verbose) {
        std::string report = "Detailed comparison of GameObject A vs GameObject B\n";
        report += engine::Fmt::Format("name: {0} == {1}? {2}\n", name, other->name, name == other->name);
        report += engine::Fmt::Format("components: {0} == {1}? {2}\n", static_cast<int>(components.size()),
                                      static_cast<int>(other->components.size()),
                                      components.size() == other->components.size());
        std::size_t n = std::max(components.size(), other->components.size());
        for (std::size_t i = 0; i < n; ++i) {
            bool a = i < components.size(), b = i < other->components.size();
            report += engine::Fmt::Format("{0}: ", static_cast<int>(i)) +
                      (a ? components[i].ToString() : "----") +
                      " == " + (b ? other->components[i].ToString() : "----");
            report += a && b ? engine::Fmt::Format("? {0}\n", components[i].Equals(&other->components[i]))
                             : "? Nope\n";
        }
        engine::Log::Info(report);
    }
    if (components.size() != other->components.size()) {
        if (verbose)
            engine::Log::Warning(engine::Fmt::Format("Proxy GameObject A has {0} components, while B has {1}",
                                                     static_cast<int>(components.size()),
                                                     static_cast<int>(other->components.size())));
        return false;
    }
    if (name != other->name) {
        if (verbose)
            engine::Log::Warning(
                engine::Fmt::Format("Proxy GameObject A is named {0}, but B is {1}", name, other->name));
        return false;
    }
    for (std::size_t i = 0; i < components.size(); ++i)
        if (!components[i].Equals(&other->components[i])) return false;
    return true;
}

// Covers only what Equals compares. Hashing prefabDetails as well could give snapshots that
// compare equal different hashes.
std::size_t GameObjectProxy::Hash() const {
    std::size_t h = std::hash<std::string>()(name);
    HashCombine(h, components.size());
    for (const auto& c : components) HashCombine(h, c.Hash());
    return h;
}

std::string GameObjectProxy::ToString() const {
    return engine::Fmt::Format("GameObjectProxy named: {0} with {1}", name, ChainText());
}

// componentsToIgnore is not written, so a snapshot read back has the default list.
nlohmann::json GameObjectProxy::ToJson() const {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& c : components) entries.push_back(c.ToJson());
    return {{"name", name}, {"prefabDetails", prefabDetails.ToJson()}, {"components", entries}};
}

bool GameObjectProxy::FromJson(const nlohmann::json& j, std::string& error) {
    // Presence is tested before each access because operator[] on a const json requires the key to
    // exist.
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || !j.contains("components") ||
        !j["components"].is_array() || !j.contains("prefabDetails")) {
        error = "object snapshot: expected name, prefabDetails and components";
        return false;
    }
    // Reads into a local snapshot that replaces this one only after every entry has parsed, so a
    // reported failure leaves this one unchanged. Nested errors gain the object's name in front.
    GameObjectProxy read;
    read.name = j["name"].get<std::string>();
    if (!read.prefabDetails.FromJson(j["prefabDetails"], error)) {
        error = read.name + ": " + error;
        return false;
    }
    for (const auto& entry : j["components"]) {
        ComponentDetails details;
        if (!details.FromJson(entry, error)) {
            error = read.name + ": " + error;
            return false;
        }
        read.components.push_back(std::move(details));
    }
    *this = std::move(read);
    return true;
}

}  // namespace game
