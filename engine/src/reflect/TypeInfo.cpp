#include "engine/reflect/TypeInfo.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Object.h"

namespace engine {

int TypeInfo::ExecutionOrder() const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t->hasOrder) return t->executionOrder;
    return 0;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    std::string key(methodName);
    for (const TypeInfo* t = this; t; t = t->base) {
        auto it = t->methods.find(key);
        if (it != t->methods.end()) return &it->second;
    }
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
    std::vector<const FieldInfo*> out;
    for (auto* t : chain)
        for (auto& f : t->fields) out.push_back(&f);
    return out;
}

void TypeInfo::AddMethod(MethodInfo method) {
    std::string key = method.name;
    methods[key] = std::move(method);
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second;
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) const {
    const TypeInfo* t = Find(name);
    if (!t || !t->factory) return nullptr;
    return t->factory();
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (auto& [n, t] : byName) out.push_back(t);
    return out;
}

}  // namespace engine
