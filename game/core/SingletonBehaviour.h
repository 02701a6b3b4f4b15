#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Base of a component with one static instance of its concrete class T.
template <typename T>
class SingletonBehaviour : public engine::MonoBehaviour {
    VANTREL_TYPE(SingletonBehaviour, engine::MonoBehaviour)

    /// The instance is set and its object still exists.
    static bool Exists() { return static_cast<bool>(instance); }
    /// The instance as stored, also when its object has been destroyed (nullptr once released).
    static T* I() { return instance.get(); }

    virtual void SetInstance() { instance = engine::Ref<T>(static_cast<T*>(this)); }

protected:
    static inline engine::Ref<T> instance;
};

}  // namespace game
