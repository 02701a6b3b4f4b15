#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
template <typename T>
class TypeBuilder;

/// An object in a scene: a name, a tag, a physics layer, an active flag, a transform and an
/// ordered list of components.
class GameObject : public Object {
    VANTREL_TYPE(GameObject, Object)

    /// Created in the active scene (or the given one), active, with only a transform.
    explicit GameObject(std::string name = "New Game Object");
    ~GameObject() override;

    /// Creates an object owned by the active scene and returns it.
    static GameObject* Create(const std::string& name = "New Game Object", Scene* scene = nullptr);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    /// Level geometry that does not move. Navigation builds take its colliders even under a
    /// kinematic body (a collider without a body is taken anyway); nothing else reads it.
    bool isStatic = false;

    const std::string& GetName() const override { return name; }
    bool CompareTag(const std::string& t) const { return tag == t; }

    Transform* transform() const { return transformComponent; }
    Scene* scene() const { return ownerScene; }

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    /// Runs OnEnable/OnDisable on the components whose effective state changes; stops the routines
    /// of every behaviour on objects that become inactive.
    void SetActive(bool value);
    /// Scene-bound calls can reach the object itself: "SetActive" (a close button hides its panel).
    static void Describe(TypeBuilder<GameObject>& t);

    /// Adds a component; Awake (and OnEnable when active) run before this returns.
    template <typename T>
    T* AddComponent() {
        return static_cast<T*>(AddComponentObject(std::make_unique<T>()));
    }
    Component* AddComponentObject(std::unique_ptr<Component> component, bool runCallbacks = true);
    /// Adds a component by registered type name (nullptr when unknown or not a component).
    Component* AddComponentByName(const std::string& typeName);

    /// The first component of exactly type T, else the first of a class derived from it.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components)
            if (&c->GetType() == &T::StaticType() && !c->IsDestroyed()) return static_cast<T*>(c.get());
        return static_cast<T*>(FindComponentDerived(T::StaticType()));
    }
    /// The type or any class derived from it.
    template <typename T>
    T* GetComponentDerived() const {
        for (auto& c : components)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Self first, then children depth first; only active objects unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject* g) {
            if (!found) found = g->GetComponentDerived<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](const GameObject* g) {
            for (auto* t : g->GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// Self, then parents upward.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->ParentObject())
            if (auto* t = g->GetComponentDerived<T>()) return t;
        return nullptr;
    }
    Component* GetComponentByTypeName(const std::string& typeName) const;
    /// The first live component of exactly `type`, else the first of a type derived from it.
    Component* FindComponent(const TypeInfo& type) const;
    /// The first live component whose type derives from `type` (not `type` itself).
    Component* FindComponentDerived(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Calls the named method on every component of this object that has it.
    void SendMessage(const std::string& method, const Value& arg = Value(), bool requireReceiver = false);
    /// This object, then each parent.
    void SendMessageUpwards(const std::string& method, const Value& arg = Value(), bool requireReceiver = false);
    /// This object and all its children.
    void BroadcastMessage(const std::string& method, const Value& arg = Value(), bool requireReceiver = false);

    // Finds over the loaded scenes (active objects only, scene order).
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Creation from templates (and cloning of live objects). The clone runs Awake/OnEnable first.
    static GameObject* Instantiate(const GameObject* original);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent);
    static GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);

    GameObject* ParentObject() const;
    bool IsTemplate() const { return isTemplate; }
    /// Forgets cached message receivers (components were added or removed).
    void ComponentsChanged() { messageCache.clear(); }
    /// Sets the flag without callbacks (loaders and Instantiate wake objects afterwards).
    void SetActiveSilently(bool value) { active = value; }

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend class Transform;
    friend class Prefab;
    friend class SceneLoader;  // stages objects as templates, then makes them live
    template <typename F>
    void VisitHierarchy(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return;
        VisitRec(includeInactive, visit);
    }
    template <typename F>
    bool VisitRec(bool includeInactive, F& visit) const;
    int CallOnComponents(const std::string& method, const Value& arg);
    int CallOnComponents(int methodId, const std::string& method, const Value& arg);

    std::vector<std::unique_ptr<Component>> components;
    // Which components answer a message name, found once per name until the components change.
    struct MessageReceivers {
        int methodId;
        int generation;
        unsigned char count;
        bool overflow;
        unsigned short index[6];
        const MethodInfo* method[6];  // stays valid while the generation matches
    };
    std::vector<MessageReceivers> messageCache;
    Transform* transformComponent = nullptr;
    Scene* ownerScene = nullptr;
    bool active = true;
    bool isTemplate = false;  // templates sit outside every scene and never run
};

template <typename F>
bool GameObject::VisitRec(bool includeInactive, F& visit) const {
    if (!visit(this)) return false;
    for (Transform* child : transformComponent->Children()) {
        GameObject* g = child->gameObject();
        if (g->IsDestroyed()) continue;
        if (!includeInactive && !g->activeSelf()) continue;
        if (!g->VisitRec(includeInactive, visit)) return false;
    }
    return true;
}

}  // namespace engine
