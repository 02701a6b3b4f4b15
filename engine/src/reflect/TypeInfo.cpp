/*
 * Looks up reflected fields, methods and types by name. Fields and methods are searched from a
 * type up through its base chain, so the nearest declaration wins. Method names are also turned
 * into small integer ids shared by all types, and a type uses those ids to index its own cache of
 * lookup results. A generation counter marks the caches as stale when a method is added. The
 * registry maps names and aliases to types and creates objects through their factories.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Object.h"

namespace engine {

// A type without an order of its own takes that of its nearest base that has one; 0 when none in
// the chain does.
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
    // Inserting at the front puts the root first: for C derived from B derived from A, the fields
    // come out in the order A, B, C.
    for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
    std::vector<const FieldInfo*> out;
    for (auto* t : chain)
        for (auto& f : t->fields) out.push_back(&f);
    return out;
}

namespace {
// is_transparent lets the map be searched with a string_view, without building a std::string for
// each lookup.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
struct NameTable {
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids;
    std::vector<std::string> names;
    // Messages tend to repeat: the last name asked for skips the hash.
    std::string lastName;
    int lastId = -1;
};
NameTable& Names() {
    static NameTable table;
    return table;
}
}  // namespace

// Ids are given out in order of first use, starting at 0, and an id is also the index of its name
// in names. Entries are not removed, so an id can be kept.
int TypeInfo::MethodName(std::string_view methodName) {
    NameTable& t = Names();
    // lastId is -1 until the first id exists; without that test an empty name would match the
    // empty lastName and return -1.
    if (t.lastId >= 0 && methodName.size() == t.lastName.size()) {
        // Short names: a plain loop beats a call into memcmp.
        const char* a = methodName.data();
        const char* b = t.lastName.data();
        size_t n = methodName.size(), i = 0;
        while (i < n && a[i] == b[i]) ++i;
        if (i == n) return t.lastId;
    }
    int id;
    if (auto it = t.ids.find(methodName); it != t.ids.end()) {
        id = it->second;
    } else {
        id = static_cast<int>(t.names.size());
        t.names.emplace_back(methodName);
        t.ids.emplace(std::string(methodName), id);
    }
    t.lastName.assign(methodName);
    t.lastId = id;
    return id;
}

const MethodInfo* TypeInfo::FindMethodSlow(int methodId) const {
    if (methodId < 0 || static_cast<size_t>(methodId) >= Names().names.size()) return nullptr;
    // Entries cached before the latest AddMethod may be outdated, so they are dropped before this
    // id is looked up.
    if (cacheGeneration != methodGeneration) {
        methodState.clear();
        methodCache.clear();
        cacheGeneration = methodGeneration;
    }
    size_t i = static_cast<size_t>(methodId);
    if (i >= methodState.size()) {
        methodState.resize(i + 1, 0);
        methodCache.resize(i + 1, nullptr);
    }
    const MethodInfo* found = FindMethod(std::string_view(Names().names[i]));
    // 2 marks a hit and 1 a known miss, while the 0 filled in by resize means not looked up yet.
    // Misses are therefore remembered as well.
    methodState[i] = found ? 2 : 1;
    methodCache[i] = found;
    return found;
}

void TypeInfo::AddMethod(MethodInfo method) {
    // Derived types may have cached a miss for this name: every cache starts over.
    ++methodGeneration;
    // The key is copied out first, because the move below may empty method.name. Adding a name
    // this type already has replaces the earlier method.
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
    // byName holds aliases too. Only the entry whose key is the type's own name passes, so a type
    // with three aliases is listed once.
    for (auto& [n, t] : byName)
        if (n == t->Name()) out.push_back(t);
    return out;
}

void TypeRegistry::AddName(const std::string& alias, const TypeInfo& info) {
    auto it = byName.find(alias);
    // Registering the same pair again is harmless; a name already held by another type stays with
    // that type.
    if (it != byName.end() && it->second != &info) {
        Log::Error("Type " + info.Name() + " cannot also be called \"" + alias + "\": that is " +
                   it->second->Name());
        return;
    }
    byName[alias] = &info;
}

}  // namespace engine
