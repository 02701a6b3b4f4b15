#include "game/core/Finder.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace game {

void Finder::Awake() {
    if (instance && instance.get() != this) engine::Object::Destroy(instance.get());
    instance = engine::Ref<Finder>(this);
}

std::vector<engine::Ref<engine::Object>>* Finder::List(const char* operation) {
    Finder* finder = instance.get();
    if (!finder) {
        engine::Log::Error(std::string("Finder.") + operation + ": there is no finder in this scene");
        return nullptr;
    }
    return &finder->item;
}

std::vector<engine::Ref<engine::Object>>& Finder::Item() {
    static std::vector<engine::Ref<engine::Object>> none;
    auto* list = List("Item");
    if (!list) {
        none.clear();
        return none;
    }
    return *list;
}

engine::Object* Finder::Find(const engine::TypeInfo& type) {
    auto* list = List("Get");
    if (!list) return nullptr;
    for (const auto& ref : *list) {
        engine::Object* o = ref.get();
        if (o && &o->GetType() == &type) return o;
    }
    return nullptr;
}

void Finder::AddEntry(engine::Object* value, const engine::TypeInfo& type) {
    auto* list = List("Add");
    if (!list) return;
    std::erase_if(*list, [](const engine::Ref<engine::Object>& ref) { return !ref; });
    bool listed = std::any_of(list->begin(), list->end(), [&](const engine::Ref<engine::Object>& ref) {
        return &ref->GetType() == &type;
    });
    if (!listed && value) list->emplace_back(value);
}

void Finder::RemoveEntry(const engine::Object* value) {
    auto* list = List("Remove");
    if (!list || !value) return;
    auto it = std::find_if(list->begin(), list->end(), [&](const engine::Ref<engine::Object>& ref) {
        return ref.Control() == value->Control();
    });
    if (it != list->end()) list->erase(it);
}

void Finder::Clear() {
    if (auto* list = List("Clear")) list->clear();
}

}  // namespace game
