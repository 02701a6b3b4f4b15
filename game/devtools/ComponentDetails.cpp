/*
 * Builds, copies, compares and stores one entry of a captured object. An entry is either ignored,
 * carrying just a component's name, or recorded, carrying a proxy with its settings. Capturing a
 * component looks up the proxy class in ProxyRegistry by type name plus suffix, then lets the
 * proxy copy the values; FromJson finds the class through the same registry. Since an entry is the
 * sole owner of its proxy, copies go through Clone.
 */
#include "game/devtools/ComponentDetails.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/devtools/EnemyExporterExtensionMethods.h"
#include "game/devtools/ProxyRegistry.h"
#include "game/devtools/ProxyValue.h"

namespace game {

namespace {
constexpr std::string_view kSuffix = "Proxy";
}

// The name is set in the body from the moved-into member, since `recorded` is empty by then: a
// proxy of class "EnemyProxy" gives the name "Enemy".
ComponentDetails::ComponentDetails(std::unique_ptr<ComponentProxy> recorded)
    : ignored(false), proxy(std::move(recorded)) {
    name = proxy ? proxy->ClassName() : std::string();
    if (std::string_view(name).ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
}

ComponentDetails::ComponentDetails(engine::Component* component,
                                   const std::vector<std::string>& componentsToIgnore) {
    name = EnemyExporterExtensionMethods::TypeName(component);
    // Both early returns rely on the member default `ignored = true`, which leaves an entry with a
    // name and no proxy.
    if (std::find(componentsToIgnore.begin(), componentsToIgnore.end(), name) != componentsToIgnore.end())
        return;
    proxy = ProxyRegistry::Create(name + std::string(kSuffix));
    if (!proxy) {
        engine::Log::Warning(engine::Fmt::Format("There is no proxy class for \"{0}\"", name));
        return;
    }
    ignored = false;
    proxy->CopyComponentValuesIntoProxy(component);
}

ComponentDetails::ComponentDetails(const ComponentDetails& other)
    : name(other.name), ignored(other.ignored), proxy(other.proxy ? other.proxy->Clone() : nullptr) {}

ComponentDetails& ComponentDetails::operator=(const ComponentDetails& other) {
    if (this != &other) {
        name = other.name;
        ignored = other.ignored;
        proxy = other.proxy ? other.proxy->Clone() : nullptr;
    }
    return *this;
}

bool ComponentDetails::Equals(const ComponentDetails* other) const {
    if (!other) return false;
    bool proxiesEqual = proxy ? proxy->Equals(other->proxy.get()) : !other->proxy;
    return proxiesEqual && name == other->name && ignored == other->ignored;
}

std::size_t ComponentDetails::Hash() const {
    std::size_t h = std::hash<std::string>()(name);
    HashCombine(h, std::hash<bool>()(ignored));
    HashCombine(h, proxy ? proxy->Hash() : 0);
    return h;
}

std::string ComponentDetails::ToString() const {
    return ignored ? engine::Fmt::Format("ignored {0}", name) : name;
}

nlohmann::json ComponentDetails::ToJson() const {
    nlohmann::json j{{"name", name}, {"ignored", ignored}};
    if (proxy) j["proxy"] = {{"class", proxy->ClassName()}, {"settings", proxy->SettingsToJson()}};
    return j;
}

// A record that fails the first check leaves the entry untouched; a later failure leaves the new
// name and flag with no proxy, so use the entry only after true.
bool ComponentDetails::FromJson(const nlohmann::json& j, std::string& error) {
    // Presence is tested before each lookup because indexing a const json object with a missing
    // key is undefined.
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || !j.contains("ignored") ||
        !j["ignored"].is_boolean()) {
        error = "component entry: expected name (text) and ignored (bool)";
        return false;
    }
    name = j["name"].get<std::string>();
    ignored = j["ignored"].get<bool>();
    proxy.reset();
    if (!j.contains("proxy") || j["proxy"].is_null()) {
        if (!ignored) {
            error = "component " + name + ": not ignored but has no proxy";
            return false;
        }
        return true;
    }
    if (ignored) {
        error = "component " + name + ": ignored but carries a proxy";
        return false;
    }
    const nlohmann::json& p = j["proxy"];
    if (!p.is_object() || !p.contains("class") || !p["class"].is_string() || !p.contains("settings")) {
        error = "component " + name + ": proxy needs a class and settings";
        return false;
    }
    std::string className = p["class"].get<std::string>();
    auto made = ProxyRegistry::Create(className);
    if (!made) {
        error = "component " + name + ": unknown proxy class \"" + className + "\"";
        return false;
    }
    // The settings are read into the new proxy before it is installed, and on failure the
    // component's name is put in front of the proxy's own message.
    if (!made->SettingsFromJson(p["settings"], error)) {
        error = "component " + name + ": " + error;
        return false;
    }
    proxy = std::move(made);
    return true;
}

}  // namespace game
