/*
 * Declares a trigger relay whose tag and event list are both registered as fields, so data can
 * supply them.
 */
#pragma once
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/EventList.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Fires `action` when a collider with `targetTag` enters its trigger.
class OnTriggerEnterMessage : public engine::MonoBehaviour {
    VANTREL_TYPE(OnTriggerEnterMessage, engine::MonoBehaviour)

    std::string targetTag;
    // Invoked on every matching entry; nothing here limits it to the first.
    engine::EventList action;

    static void Describe(engine::TypeBuilder<OnTriggerEnterMessage>& t) {
        t.Field("targetTag", &OnTriggerEnterMessage::targetTag)
            .Field("action", &OnTriggerEnterMessage::action);
    }

private:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
