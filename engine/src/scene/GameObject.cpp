/*
 * Builds game objects with their components, finds both, and delivers messages to methods by name.
 * Every delivery goes through CallOnComponents, which caches for each method the positions of the
 * components that have it; adding a component clears that cache. Upward and broadcast messages
 * first collect the objects as Refs and then call those still alive, because handlers may change
 * the hierarchy. The static searches walk the loaded scenes and return active objects.
 */
#include "engine/scene/GameObject.h"

#include "engine/reflect/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

// The transform is created here as the first component and does not pass through
// AddComponentObject, so its owner and awoken flag are set by hand. The components list owns it;
// transformComponent is a plain pointer to it.
GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    auto t = std::make_unique<Transform>();
    transformComponent = t.get();
    t->owner = this;
    t->awoken = true;
    components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

// A null scene means the active one. The scene takes ownership through Adopt, so the returned
// pointer must not be deleted by the caller.
GameObject* GameObject::Create(const std::string& objectName, Scene* scene) {
    Engine& engine = Engine::Current();
    Scene& target = scene ? *scene : engine.ActiveScene();
    return target.Adopt(std::make_unique<GameObject>(objectName));
}

bool GameObject::activeInHierarchy() const {
    if (isTemplate) return false;
    // One inactive ancestor is enough: an active child below an inactive parent reports false. A
    // template reports false whatever its flags are.
    for (const GameObject* g = this; g; g = g->ParentObject())
        if (!g->active) return false;
    return true;
}

GameObject* GameObject::ParentObject() const {
    Transform* p = transformComponent->parent();
    return p ? p->gameObject() : nullptr;
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    // The flag is already stored, so activeInHierarchy gives the new answer while the engine
    // reacts. A template just keeps the flag.
    if (Engine::HasCurrent() && !isTemplate) Engine::Current().ObjectActivationChanged(this);
}

// Takes ownership of the component. Owner and list entry are set before AwakeComponent runs, so
// code called from there can already reach the object and its other components.
Component* GameObject::AddComponentObject(std::unique_ptr<Component> component, bool runCallbacks) {
    if (!component) return nullptr;
    Component* c = component.get();
    c->owner = this;
    components.push_back(std::move(component));
    // Cached receivers are positions in the component list, and a cached entry would not know
    // about the new component.
    messageCache.clear();
    if (Engine::HasCurrent()) {
        Engine& e = Engine::Current();
        // Components of a template get a sequence number too, but are neither registered nor
        // awoken.
        c->sequence = e.NextSequence();
        if (!isTemplate) {
            e.RegisterComponent(c);
            if (runCallbacks) e.AwakeComponent(c);
        }
    }
    return c;
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    auto obj = TypeRegistry::Instance().Create(typeName);
    // The cast gives null both for an unknown type and for a type that is not a component. In the
    // second case obj still owns the instance and frees it on return.
    auto* comp = dynamic_cast<Component*>(obj.get());
    if (!comp) {
        Log::Error("Cannot add component of unknown type '" + typeName + "' to " + name, this);
        return nullptr;
    }
    // Released only after the cast has succeeded, so that exactly one owner exists when the
    // pointer is wrapped again.
    obj.release();
    return AddComponentObject(std::unique_ptr<Component>(comp));
}

// An exact type name wins over a derived type. The registry is asked only when no live component
// carries the name itself.
Component* GameObject::GetComponentByTypeName(const std::string& typeName) const {
    for (auto& c : components)
        if (!c->IsDestroyed() && c->GetType().Name() == typeName) return c.get();
    const TypeInfo* wanted = TypeRegistry::Instance().Find(typeName);
    return wanted ? FindComponentDerived(*wanted) : nullptr;
}

// Exact matches are searched through the whole list first, so position does not decide: with a
// derived component at index 0 and one of the wanted type at index 1, the second is returned.
Component* GameObject::FindComponent(const TypeInfo& type) const {
    for (auto& c : components)
        if (&c->GetType() == &type && !c->IsDestroyed()) return c.get();
    return FindComponentDerived(type);
}

Component* GameObject::FindComponentDerived(const TypeInfo& type) const {
    // Components of exactly this type are passed over, as both callers have already looked for
    // them.
    for (auto& c : components)
        if (!c->IsDestroyed() && &c->GetType() != &type && c->GetType().IsA(type)) return c.get();
    return nullptr;
}

int GameObject::CallOnComponents(const std::string& method, const Value& arg) {
    return CallOnComponents(TypeInfo::MethodName(method), method, arg);
}

// Returns how many components received the call. Neither the object's active state nor its own
// destroyed mark is tested here; that is left to the callers.
int GameObject::CallOnComponents(int methodId, const std::string& method, const Value& arg) {
    MessageReceivers found{};
    bool cached = false;
    // An entry counts only while its generation equals the global one, so a method registered
    // later makes old entries miss and the list is built anew.
    for (const auto& e : messageCache)
        if (e.methodId == methodId && e.generation == TypeInfo::methodGeneration) {
            found = e;
            cached = true;
            break;
        }
    if (!cached) {
        found = {methodId, TypeInfo::methodGeneration, 0, false, {}, {}};
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (!c->typeInfo) c->typeInfo = &c->GetType();
            const MethodInfo* m = c->typeInfo->FindMethod(methodId);
            if (!m) continue;
            // Two limits lead to the slow path: the fixed arrays are full, or the position is
            // above 65535 and would not fit an unsigned short. The overflow mark is cached as
            // well, so later calls go straight to the full walk.
            if (found.count == std::size(found.index) || i > 0xFFFF) {
                found.overflow = true;
                break;
            }
            found.method[found.count] = m;
            found.index[found.count++] = static_cast<unsigned short>(i);
        }
        messageCache.push_back(found);
    }
    int received = 0;
    if (found.overflow) {
        // Handlers may add components (appended) or destroy them (only marked): index over a count
        // taken first.
        size_t n = components.size();
        for (size_t i = 0; i < n && i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->markedDestroyed) continue;
            if (!c->typeInfo) c->typeInfo = &c->GetType();
            const MethodInfo* m = c->typeInfo->FindMethod(methodId);
            if (!m) continue;
            ++received;
            Engine::InvokeMethod(*c, *m, method, arg);
        }
        return received;
    }
    // A copy of the receivers: a handler that adds or removes components clears the cache.
    std::vector<std::unique_ptr<Component>>* list = &components;
    for (unsigned char k = 0; k < found.count; ++k) {
        size_t i = found.index[k];
        // Positions were stored in ascending order, so once one lies past the end the remaining
        // ones do too.
        if (i >= list->size()) break;
        Component* c = (*list)[i].get();
        if (c->markedDestroyed) continue;
        // A handler that adds a method anywhere makes the cached ones stale for the rest.
        const MethodInfo* m = found.generation == TypeInfo::methodGeneration ? found.method[k]
                              : c->typeInfo                                 ? c->typeInfo->FindMethod(methodId)
                                                                            : nullptr;
        if (!m) continue;
        ++received;
        // An argument of the receiver's own kind needs no check.
        if (m->argument == arg.Kind() || m->argument == ValueKind::None) {
            if (m->send) m->send(*m, *c, arg);
            else m->invoke(*c, arg);
        }
        else Engine::InvokeMethod(*c, *m, method, arg);
    }
    return received;
}

// A destroyed object ignores the message without an error. An inactive one still receives it,
// unlike in BroadcastMessage.
void GameObject::SendMessage(const std::string& method, const Value& arg, bool requireReceiver) {
    if (IsDestroyed()) return;
    int n = CallOnComponents(method, arg);
    if (n == 0 && requireReceiver) Log::Error("SendMessage " + method + " has no receiver!", this);
}

void GameObject::SendMessageUpwards(const std::string& method, const Value& arg, bool requireReceiver) {
    int n = 0;
    std::vector<Ref<GameObject>> chain;
    // The chain starts with this object and is fixed before the first call, so a handler that
    // moves an object to another parent does not change who is called.
    for (GameObject* g = this; g; g = g->ParentObject()) chain.emplace_back(g);
    int id = TypeInfo::MethodName(method);
    for (auto& g : chain)
        if (auto* live = g.Alive()) n += live->CallOnComponents(id, method, arg);
    if (n == 0 && requireReceiver) Log::Error("SendMessage " + method + " has no receiver!", this);
}

void GameObject::BroadcastMessage(const std::string& method, const Value& arg, bool requireReceiver) {
    std::vector<Ref<GameObject>> all;
    // The hierarchy is recorded up front, and the active state is tested right before each call.
    // An object switched off by an earlier handler is therefore skipped.
    VisitHierarchy(true, [&](const GameObject* g) {
        all.emplace_back(const_cast<GameObject*>(g));
        return true;
    });
    int n = 0;
    int id = TypeInfo::MethodName(method);
    for (auto& g : all)
        if (auto* live = g.Alive(); live && live->activeInHierarchy()) n += live->CallOnComponents(id, method, arg);
    if (n == 0 && requireReceiver) Log::Error("BroadcastMessage " + method + " has no receiver!", this);
}

namespace {
// A predicate that returns false ends the search altogether, including the scenes not yet visited;
// true moves on to the next object.
template <typename Pred>
void ForEachLoaded(Pred&& pred) {
    Engine& e = Engine::Current();
    for (auto& scene : e.Scenes()) {
        if (!scene->isLoaded()) continue;
        for (GameObject* g : scene->AllObjects())
            if (!pred(g)) return;
    }
}
}  // namespace

GameObject* GameObject::Find(const std::string& objectName) {
    if (!Engine::HasCurrent()) return nullptr;
    // A path "A/B" names a child below a root.
    auto slash = objectName.find('/');
    GameObject* found = nullptr;
    // Only the first slash splits the name: "A/B/C" looks for an object "A" and passes "B/C" to
    // its transform. If that "A" has no active match, the next object of the same name is tried. A
    // leading slash means no split, and the text is compared as a plain name.
    if (slash != std::string::npos && slash > 0) {
        std::string first = objectName.substr(0, slash), rest = objectName.substr(slash + 1);
        ForEachLoaded([&](GameObject* g) {
            if (g->name == first && g->activeInHierarchy())
                if (Transform* t = g->transform()->Find(rest); t && t->gameObject()->activeInHierarchy()) {
                    found = t->gameObject();
                    return false;
                }
            return true;
        });
        return found;
    }
    ForEachLoaded([&](GameObject* g) {
        if (g->name == objectName && g->activeInHierarchy()) {
            found = g;
            return false;
        }
        return true;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& t) {
    if (!Engine::HasCurrent()) return nullptr;
    GameObject* found = nullptr;
    ForEachLoaded([&](GameObject* g) {
        if (g->tag == t && g->activeInHierarchy()) {
            found = g;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
    std::vector<GameObject*> out;
    if (!Engine::HasCurrent()) return out;
    ForEachLoaded([&](GameObject* g) {
        // Returning true each time keeps the walk going, so matches from all loaded scenes are
        // gathered in visiting order.
        if (g->tag == t && g->activeInHierarchy()) out.push_back(g);
        return true;
    });
    return out;
}

// Registers SetActive by name, which lets calls by name, such as event bindings, reach it on the
// object itself.
void GameObject::Describe(TypeBuilder<GameObject>& t) { t.Method("SetActive", &GameObject::SetActive); }

}  // namespace engine
