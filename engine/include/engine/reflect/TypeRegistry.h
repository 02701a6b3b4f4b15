#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

/// Every class that scenes, templates, settings assets or calls by name can see. Each subsystem
/// registers its own types explicitly (Register<Subsystem>Types); nothing registers itself.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <typename T>
    void Register() {
        TypeInfo& info = T::MutableStaticType();
        if (info.registered) return;
        info.registered = true;
        TypeBuilder<T> builder(info);
        if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) T::Describe(builder);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.factory = [] { return std::unique_ptr<Object>(new T()); };
        byName[info.Name()] = &info;
        for (const std::string& alias : info.Aliases()) AddName(alias, info);
    }

    const TypeInfo* Find(std::string_view name) const;
    /// A new object of the named type, or nullptr (unknown or abstract type).
    std::unique_ptr<Object> Create(std::string_view name) const;
    /// Every registered type once (aliases do not repeat it).
    std::vector<const TypeInfo*> All() const;

private:
    /// An alias that another type already answers to is refused (logged).
    void AddName(const std::string& alias, const TypeInfo& info);
    std::unordered_map<std::string, const TypeInfo*> byName;
};

/// Registers the engine's own component types.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
