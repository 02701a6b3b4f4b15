#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

/// Shared liveness record of one engine object. `destroyed` is set the moment Destroy is called;
/// `released` once the memory is gone (when its scene unloads).
struct ObjectControl {
    Object* object = nullptr;
    bool destroyed = false;
    bool released = false;
};

/// A handle to an engine object. It tests false from the moment the object is destroyed, and a
/// destroyed object compares equal to nothing, so game code can ask "is it still there?" with a
/// plain test. The object's fields stay readable through `get()` until its scene releases it.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object);  // defined in Object.h
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : control(other.Control()), ptr(other.get()) {}

    /// Alive: set and not destroyed.
    explicit operator bool() const { return control && !control->destroyed; }
    bool IsAlive() const { return static_cast<bool>(*this); }
    /// The object while its memory is kept (also after Destroy), else nullptr.
    T* get() const { return control && !control->released ? ptr : nullptr; }
    /// The object only while alive.
    T* Alive() const { return *this ? ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    const std::shared_ptr<ObjectControl>& Control() const { return control; }
    void Reset() { control.reset(); ptr = nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator!=(const Ref& a, std::nullptr_t) { return static_cast<bool>(a); }
    template <typename U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        // Two dead handles both stand for "nothing", so they are equal.
        if (!a && !b) return true;
        return a.control == b.Control();
    }
    friend bool operator==(const Ref& a, const T* b) {
        if (!b) return !a;
        return a.Alive() == b;
    }

private:
    std::shared_ptr<ObjectControl> control;
    T* ptr = nullptr;
};

}  // namespace engine
