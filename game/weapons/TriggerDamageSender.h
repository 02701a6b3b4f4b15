#pragma once
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A one-use damage trigger: whatever enters gets the named message with `damage`, sent upward
/// from the entering collider, and the trigger removes itself.
class TriggerDamageSender : public engine::MonoBehaviour {
    VANTREL_TYPE(TriggerDamageSender, engine::MonoBehaviour)

    float damage = 0.0f;
    std::string methodName = "Damage";

    static void Describe(engine::TypeBuilder<TriggerDamageSender>& t) {
        t.Field("damage", &TriggerDamageSender::damage).Field("methodName", &TriggerDamageSender::methodName);
    }

private:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
