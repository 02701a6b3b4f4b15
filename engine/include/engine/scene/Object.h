#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {


/// Base of every engine object (game objects and components).
class Object {
public:
    VANTREL_ROOT_TYPE(Object)

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId; }
    /// Destroyed (marked) objects count as nothing from the moment Destroy is called.
    bool IsDestroyed() const { return control->destroyed; }
    const std::shared_ptr<ObjectControl>& Control() const { return control; }
    virtual const std::string& GetName() const = 0;

    /// Marks for destruction; the object is released at the end of the frame (or after `delay`
    /// seconds of scaled time). Accepts nullptr and dead objects quietly.
    static void Destroy(Object* object, float delay = 0.0f);
    template <typename T>
    static void Destroy(const Ref<T>& ref, float delay = 0.0f) { Destroy(static_cast<Object*>(ref.Alive()), delay); }
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

    /// Alive test for raw pointers.
    static bool IsAlive(const Object* object) { return object && !object->IsDestroyed(); }

private:
    friend class Engine;
    std::shared_ptr<ObjectControl> control;
    int instanceId;
};

template <typename T>
Ref<T>::Ref(T* object) {
    if (object) {
        control = static_cast<const Object*>(object)->Control();
        ptr = object;
    }
}

template <typename T>
bool IsAlive(const Ref<T>& ref) { return static_cast<bool>(ref); }

}  // namespace engine
