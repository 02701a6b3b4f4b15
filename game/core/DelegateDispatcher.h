#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/EventList.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Fires its event list when a scene binding calls dispatchEvent.
class DelegateDispatcher : public engine::MonoBehaviour {
    VANTREL_TYPE(DelegateDispatcher, engine::MonoBehaviour)

    engine::EventList eventToDispatch;

    void dispatchEvent() { eventToDispatch.Invoke(); }

    static void Describe(engine::TypeBuilder<DelegateDispatcher>& t) {
        t.Field("eventToDispatch", &DelegateDispatcher::eventToDispatch)
            .Method("dispatchEvent", &DelegateDispatcher::dispatchEvent);
    }
};

}  // namespace game
