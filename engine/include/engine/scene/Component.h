#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collider2D;
struct Collision;
class ControllerColliderHit;

namespace detail {
/// Set when a default (empty) frame callback ran, so the frame loop drops it from that phase.
inline bool phaseSkipHit = false;
}  // namespace detail

/// A part of a game object. Every lifecycle callback is a private virtual with an empty default;
/// the engine calls them through ComponentAccess.
class Component : public Object {
    VANTREL_TYPE(Component, Object)

    Component();
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;
    const std::string& GetName() const override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    /// Behaviours can be disabled; plain components are always enabled.
    virtual bool IsEnabledFlag() const { return true; }
    /// Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// Whether the engine calls Start/FixedUpdate/Update/LateUpdate/OnGUI (behaviours do).
    virtual bool ReceivesFrameCallbacks() const { return false; }

    /// Exact run-time type first, then a derived one, as GameObject::GetComponent.
    template <typename T>
    T* GetComponent() const {
        return static_cast<T*>(FindComponent(T::StaticType()));
    }
    template <typename T>
    T* GetComponentDerived() const {
        for (auto& c : OwnerComponents())
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : OwnerComponents())
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitComponentsInChildren(includeInactive, [&](Component* c) { return !(found = dynamic_cast<T*>(c)); });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitComponentsInChildren(includeInactive, [&](Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
            return true;
        });
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        T* found = nullptr;
        VisitComponentsInParents([&](Component* c) { return !(found = dynamic_cast<T*>(c)); });
        return found;
    }

    // Non-template halves of the lookups, so the templates above need no full GameObject type.
    Component* FindComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& OwnerComponents() const;
    /// Visits components of this object and its children (depth first) until `visit` returns false.
    void VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const;
    /// Visits components of this object, then of each parent, until `visit` returns false.
    void VisitComponentsInParents(const std::function<bool(Component*)>& visit) const;

    /// Named messages (see GameObject).
    void SendMessage(const std::string& method, const Value& arg = Value(), bool requireReceiver = false);
    void SendMessageUpwards(const std::string& method, const Value& arg = Value(), bool requireReceiver = false);
    void BroadcastMessage(const std::string& method, const Value& arg = Value(), bool requireReceiver = false);

private:
    friend class GameObject;
    friend class Engine;
    friend struct ComponentAccess;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults mark the component so the frame loop stops calling a phase it does not use.
    virtual void FixedUpdate() { skipPhases |= 1, detail::phaseSkipHit = true; }
    virtual void Update() { skipPhases |= 2, detail::phaseSkipHit = true; }
    virtual void LateUpdate() { skipPhases |= 4, detail::phaseSkipHit = true; }
    virtual void OnGUI() { skipPhases |= 8, detail::phaseSkipHit = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    /// A pointer pressed over this object's collider (and not over UI); OnMouseUp follows on the
    /// release, wherever the pointer is by then.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    // Application events go to every component that overrides them; the defaults mark the
    // component so later events pass it by.
    virtual void OnApplicationPause(bool) { skipPhases |= kSkipPause; }
    virtual void OnApplicationFocus(bool) { skipPhases |= kSkipFocus; }
    virtual void OnApplicationQuit() { skipPhases |= kSkipQuit; }
    static constexpr unsigned char kSkipPause = 16, kSkipFocus = 32, kSkipQuit = 64;

    GameObject* owner = nullptr;
    // Engine bookkeeping.
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;  // OnEnable delivered and OnDisable not yet
    long long sequence = 0;     // creation order, for scene-order dispatch
    int order = 0;              // execution order of the type
    bool inDispatch = false;
    bool markedDestroyed = false;    // mirrors the handle's flag, kept here for the hot loop
    unsigned char skipPhases = 0;    // per frame phase: the default (empty) callback was hit
    const TypeInfo* typeInfo = nullptr;  // GetType() kept at hand for calls by name
};

/// A component that can be enabled and disabled.
class Behaviour : public Component {
    VANTREL_TYPE(Behaviour, Component)

    bool enabled() const { return enabledFlag; }
    /// Runs OnEnable/OnDisable when the effective state changes.
    void SetEnabled(bool value);
    bool IsEnabledFlag() const override { return enabledFlag; }
    bool isActiveAndEnabled() const { return IsActiveAndEnabled(); }

private:
    bool enabledFlag = true;
};

}  // namespace engine
