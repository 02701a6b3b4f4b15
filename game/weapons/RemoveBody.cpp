/*
 * Compares game time with the start time plus the stay at each physics step and destroys the
 * object once that moment has passed.
 */
#include "game/weapons/RemoveBody.h"

#include "engine/time/Time.h"

namespace game {

void RemoveBody::Describe(engine::TypeBuilder<RemoveBody>& t) {
    t.Field("startTime", &RemoveBody::startTime)
        .Field("bodyStayTime", &RemoveBody::bodyStayTime)
        .Field("GunPickup", &RemoveBody::GunPickup);
}

void RemoveBody::Start() { startTime = engine::Time::time(); }

void RemoveBody::FixedUpdate() {
    if (!(startTime + bodyStayTime < engine::Time::time())) return;
    // Detached first, because destroying the body would destroy its children too.
    if (engine::GameObject* gun = GunPickup.Alive()) gun->transform()->SetParent(nullptr);
    engine::Object::Destroy(gameObject());
}

}  // namespace game
