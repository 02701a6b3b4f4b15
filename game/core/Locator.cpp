/*
 * Holds one list of component handles inside the registered locator and answers lookups by
 * comparing type descriptors. Apart from the debug dump, operations reach that list through List,
 * which logs under the operation's name when there is no locator, so a caller only has to handle a
 * null list. Registration records the run-time class of the value, while the typed calls search
 * with the static type of T, so a component passed through a base pointer is listed under its own
 * class and not under T.
 */
#include "game/core/Locator.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {
// The alive test comes first because the name and type are read through the pointer.
std::string ServiceText(const engine::Object* object) {
    if (!engine::Object::IsAlive(object)) return "null";
    return object->GetName() + " (" + object->GetType().Name() + ")";
}

// Identity is decided by the shared control block; an empty handle or a null object matches
// nothing.
bool SameObject(const engine::Ref<engine::Component>& ref, const engine::Component* object) {
    return ref.Control() && object && ref.Control() == object->Control();
}
}  // namespace

// A second locator destroys its own object and returns before SetInstance, so the first one and
// its list stay in charge.
void Locator::Awake() {
    if (Exists()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    SetInstance();
    engine::Object::DontDestroyOnLoad(gameObject());
}

std::vector<Locator::Entry>* Locator::List(const char* operation) {
    Locator* locator = I();
    if (!locator) {
        engine::Log::Error(std::string("Locator.") + operation + ": there is no locator yet");
        return nullptr;
    }
    return &locator->service;
}

// A result of 0 means either an empty list or no locator; only the second case is logged.
int Locator::Count() {
    auto* list = List("Count");
    return list ? static_cast<int>(list->size()) : 0;
}

const std::vector<Locator::Entry>& Locator::Service() {
    // Gives the returned reference something lasting to bind to when there is no locator.
    static const std::vector<Entry> none;
    auto* list = List("Service");
    return list ? *list : none;
}

engine::Component* Locator::Find(const engine::TypeInfo& type, const char* operation) {
    auto* list = List(operation);
    if (!list) return nullptr;
    // A lookup may run code that registers: read the size on every step.
    for (size_t i = 0; i < list->size(); ++i) {
        const Entry& e = (*list)[i];
        if (e.type == &type && e.component) return e.component.get();
    }
    return nullptr;
}

int Locator::Index(const engine::TypeInfo& type, const char* operation) {
    auto* list = List(operation);
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i) {
        const Entry& e = (*list)[i];
        if (e.type == &type && e.component) return static_cast<int>(i);
    }
    return -1;
}

// Looks at the recorded class alone, so unlike Index it also counts entries whose component is
// gone.
bool Locator::ListsType(const engine::TypeInfo& type) {
    auto* list = List("ContainsTypeOf");
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [&](const Entry& e) { return e.type == &type; });
}

engine::Component* Locator::GetByTypeName(std::string_view typeName) {
    auto* list = List("GetByTypeName");
    if (!list) return nullptr;
    for (size_t i = 0; i < list->size(); ++i) {
        const Entry& e = (*list)[i];
        if (e.type && e.type->Name() == typeName && e.component) return e.component.get();
    }
    return nullptr;
}

void Locator::AddEntry(engine::Component* value, const char* operation) {
    auto* list = List(operation);
    if (!list) return;
    // Runs before the null test, so even a call with nothing to register clears out destroyed
    // entries.
    std::erase_if(*list, [](const Entry& e) { return !e.component; });
    if (!value) {
        engine::Log::Error(std::string("Locator.") + operation + ": nothing to register");
        return;
    }
    list->push_back({engine::Ref<engine::Component>(value), &value->GetType()});
}

void Locator::ProvideEntry(engine::Component* value, const engine::TypeInfo& type) {
    auto* list = List("Provide");
    if (!list || !value) return;
    bool listed = std::any_of(list->begin(), list->end(),
                              [&](const Entry& e) { return SameObject(e.component, value); });
    // The first test finds this very object, the second the class T. For a derived object passed
    // as a base T the recorded class differs from T, so only the first test keeps it from being
    // listed twice.
    if (listed || ListsType(type)) return;
    list->push_back({engine::Ref<engine::Component>(value), &value->GetType()});
}

void Locator::OverwriteEntry(engine::Component* value, const engine::TypeInfo& type) {
    auto* list = List("Overwrite");
    if (!list || !value) return;
    if (!ListsType(type)) {
        list->push_back({engine::Ref<engine::Component>(value), &value->GetType()});
        return;
    }
    // Index skips destroyed entries, which ListsType counted. With a destroyed T at 0 and an alive
    // one at 2 it gives 2, and that slot is replaced in place, so the size and order of the list
    // stay the same.
    int index = Index(type, "Overwrite");
    if (index < 0) return;
    (*list)[index] = {engine::Ref<engine::Component>(value), &value->GetType()};
}

void Locator::PrintAllServices(const engine::Object* requestedBy) {
    Locator* locator = I();
    // I() is asked directly here, so a missing locator shows as an empty list at info level
    // instead of as an error.
    if (!locator) {
        engine::Log::Info("<color=cyan>I.PrintAllServices().services: EMPTY</color>\n", requestedBy);
        return;
    }
    engine::Log::Info(engine::Fmt::Format("<color=cyan>I.PrintAllServices().requestedBy: {0}</color>\n",
                                          ServiceText(requestedBy)),
                      requestedBy);
    // Copy: logging may reach code that registers.
    std::vector<Entry> entries = locator->service;
    for (const Entry& e : entries) {
        const engine::Component* c = e.component.Alive();
        engine::Log::Info(
            engine::Fmt::Format("<color=blue>I.PrintAllServices().services: {0}</color>\n", ServiceText(c)),
            c);
    }
}

}  // namespace game
