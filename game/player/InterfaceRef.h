#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace game {

/// A reference to a component through an interface it implements (the HUD and other services of
/// the modules above the player). Like a handle, it reads as nothing once the component is gone.
template <typename I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* impl) { Set(impl); }

    void Set(I* impl) {
        auto* component = dynamic_cast<engine::Component*>(impl);
        owner = component;
        target = component ? impl : nullptr;
    }
    I* get() const { return owner ? target : nullptr; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    engine::Component* component() const { return owner.Alive(); }

private:
    engine::Ref<engine::Component> owner;
    I* target = nullptr;
};

/// Holder of a static service instance reached through an interface; the first live copy wins.
template <typename I>
class InterfaceSlot {
public:
    /// Keeps `impl` unless a live instance is held already.
    void Offer(I* impl) {
        if (!slot) slot.Set(impl);
    }
    void Replace(I* impl) { slot.Set(impl); }
    I* get() const { return slot.get(); }

private:
    InterfaceRef<I> slot;
};

}  // namespace game
