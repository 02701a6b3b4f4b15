#pragma once
#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"
#include "game/devtools/AssetReference.h"

namespace engine {
class Component;
struct FieldInfo;
class Object;
}  // namespace engine

namespace game {

/// The recorded settings of one component of a captured object. Proxies are values: they copy
/// what they record and share nothing with the component, so a snapshot never sees later changes
/// of the scene and pasting never ties two objects together.
class ComponentProxy {
public:
    ComponentProxy() = default;
    ComponentProxy(const ComponentProxy&) = default;
    ComponentProxy& operator=(const ComponentProxy&) = default;
    virtual ~ComponentProxy() = default;

    /// The proxy's class name ("EnemyProxy"): the component's type name followed by "Proxy".
    virtual std::string ClassName() const { return "ComponentProxy"; }
    /// False for nullptr and for a proxy of another class.
    virtual bool Equals(const ComponentProxy* other) const;
    /// Equal proxies hash equal.
    virtual std::size_t Hash() const { return 0; }
    virtual std::string ToString() const { return ClassName(); }

    /// Copies the component's settings; returns the component. The component is not changed.
    virtual engine::Component* CopyComponentValuesIntoProxy(engine::Component* component);
    /// Writes the settings into the component; returns it.
    virtual engine::Component* PasteProxyValuesIntoComponent(engine::Component* component);
    virtual std::vector<AssetReference> GetAllAssetReferences() const { return {}; }

    virtual std::unique_ptr<ComponentProxy> Clone() const { return std::make_unique<ComponentProxy>(*this); }
    /// The settings as a file record.
    virtual nlohmann::json SettingsToJson() const;
    /// False with `error` naming the setting when the record does not fit the proxy.
    virtual bool SettingsFromJson(const nlohmann::json& j, std::string& error);

    /// A registered field of the object's class by name. A name the class lacks is a programming
    /// error: std::invalid_argument, naming the class and the field.
    static const engine::FieldInfo& GetField(const engine::Object& object, std::string_view fieldName);
    static engine::Value GetFieldValue(const engine::Object& object, std::string_view fieldName);
    static void SetFieldValue(engine::Object& object, std::string_view fieldName, const engine::Value& value);
};

}  // namespace game
