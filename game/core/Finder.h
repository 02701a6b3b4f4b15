#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A per-scene registry of scene objects, filled in the scene and looked up by exact class. The
/// newest finder replaces the older one. With no finder every operation logs an error and gives
/// nothing.
class Finder : public engine::MonoBehaviour {
    VANTREL_TYPE(Finder, engine::MonoBehaviour)

    /// Scene objects to look up.
    std::vector<engine::Ref<engine::Object>> item;

    static bool Exists() { return static_cast<bool>(instance); }
    static Finder* Instance() { return instance.get(); }
    static std::vector<engine::Ref<engine::Object>>& Item();

    /// First entry whose run-time class is exactly T; empty slots are skipped, destroyed entries
    /// whose memory is still kept are not.
    template <typename T>
    static T* Get() {
        return static_cast<T*>(Find(T::StaticType()));
    }
    /// Drops destroyed entries, then appends unless an entry of exact class T is listed.
    template <typename T>
    static void Add(T* value) {
        AddEntry(value, T::StaticType());
    }
    /// Removes the first entry that is `value`.
    template <typename T>
    static void Remove(T* value) {
        RemoveEntry(value);
    }
    /// Whether any entry has exact class T; `value` itself is not compared.
    template <typename T>
    static bool Contains(T* value) {
        (void)value;
        return Find(T::StaticType()) != nullptr;
    }
    static void Clear();

    static void Describe(engine::TypeBuilder<Finder>& t) { t.Field("item", &Finder::item); }

private:
    void Awake() override;

    static std::vector<engine::Ref<engine::Object>>* List(const char* operation);
    static engine::Object* Find(const engine::TypeInfo& type);
    static void AddEntry(engine::Object* value, const engine::TypeInfo& type);
    static void RemoveEntry(const engine::Object* value);

    static inline engine::Ref<Finder> instance;
};

}  // namespace game
