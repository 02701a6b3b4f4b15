#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Object;
class TypeInfo;

/// What a field setter needs while a scene, template or settings asset is read: references are
/// resolved after every object of the file exists.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// Runs after all objects of the file are created, in the order deferred.
    virtual void Defer(std::function<void()> fixup) = 0;
    /// Resolves a reference value ({"id": N}, {"id": N, "type": "T"}, {"prefab": "Name"},
    /// {"resource": "Name"}, {"name": "ObjectName"}, or a bare id) to an object of the wanted type.
    /// Returns nullptr with `error` set when it cannot.
    virtual Object* ResolveReference(const nlohmann::json& value, const TypeInfo& wanted, std::string& error) = 0;
    /// Reports a late error (from a deferred fixup) against the field being read.
    virtual void ReportError(std::string_view message) = 0;
};

}  // namespace engine
