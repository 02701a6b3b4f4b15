#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Destroys its object `timeOut` seconds after creation, optionally letting its children go first.
class TimedObjectDestructor : public engine::MonoBehaviour {
    VANTREL_TYPE(TimedObjectDestructor, engine::MonoBehaviour)

    /// Seconds.
    float timeOut = 1.0f;
    bool detachChildren = false;

    void DestroyNow();

    static void Describe(engine::TypeBuilder<TimedObjectDestructor>& t) {
        t.Field("timeOut", &TimedObjectDestructor::timeOut)
            .Field("detachChildren", &TimedObjectDestructor::detachChildren)
            .Method("DestroyNow", &TimedObjectDestructor::DestroyNow);
    }

private:
    void Awake() override;
};

}  // namespace game
