#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "game/core/SingletonBehaviour.h"

namespace game {

/// The persistent service registry. Registrants add themselves when created; users ask for the
/// first live service whose run-time class is exactly T. Entries of destroyed objects stay listed
/// (and are skipped) until the next Add drops them.
///
/// Every operation reads the list of the registered locator; with no locator yet it logs an error
/// and gives nothing.
class Locator : public SingletonBehaviour<Locator> {
    VANTREL_TYPE(Locator, SingletonBehaviour<Locator>)

    struct Entry {
        engine::Ref<engine::Component> component;
        /// Run-time class at registration, still known after the object's memory is gone.
        const engine::TypeInfo* type = nullptr;
    };

    /// Entries, destroyed ones included.
    static int Count();
    static const std::vector<Entry>& Service();

    template <typename T>
    static T* Get() {
        return static_cast<T*>(Find(T::StaticType(), "Get"));
    }
    /// Drops every destroyed entry, then appends `value`; no duplicate test, `overwrite` is unused.
    template <typename T>
    static void Add(T* value, bool overwrite = false) {
        (void)overwrite;
        AddEntry(value, "Add");
    }
    /// With `overwrite` as Overwrite; otherwise appends only when `service` is not listed and no
    /// entry, alive or destroyed, has exact class T.
    template <typename T>
    static void Provide(T* service, bool overwrite) {
        if (overwrite) {
            Overwrite(service);
            return;
        }
        ProvideEntry(service, T::StaticType());
    }
    /// Appends when no entry has exact class T, else replaces the first alive one; when every entry
    /// of class T is destroyed nothing changes.
    template <typename T>
    static void Overwrite(T* service) {
        OverwriteEntry(service, T::StaticType());
    }
    template <typename T>
    static bool Contains() {
        return IndexOf<T>() >= 0;
    }
    template <typename T>
    static bool ContainsTypeOf() {
        return ListsType(T::StaticType());
    }
    /// Index of the first alive entry of exact class T, -1 when none.
    template <typename T>
    static int IndexOf() {
        return Index(T::StaticType(), "IndexOf");
    }
    /// Debug dump of the entries to the log.
    static void PrintAllServices(const engine::Object* requestedBy);

    /// The first alive entry whose exact class has this registered name. For code below the layer
    /// that defines the class, which then reaches it through methods callable by name.
    static engine::Component* GetByTypeName(std::string_view typeName);

    static void Describe(engine::TypeBuilder<Locator>&) {}

private:
    void Awake() override;

    static std::vector<Entry>* List(const char* operation);
    static engine::Component* Find(const engine::TypeInfo& type, const char* operation);
    static int Index(const engine::TypeInfo& type, const char* operation);
    static bool ListsType(const engine::TypeInfo& type);
    static void AddEntry(engine::Component* value, const char* operation);
    static void ProvideEntry(engine::Component* value, const engine::TypeInfo& type);
    static void OverwriteEntry(engine::Component* value, const engine::TypeInfo& type);

    std::vector<Entry> service;
};

}  // namespace game
