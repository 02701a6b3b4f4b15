/*
 * Start caches the body and the first FixedUpdate spends the push, so the thrust values have to be
 * set before that step.
 */
#include "game/player/AddForceRBody.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace game {

void AddForceRBody::Start() { rb = GetComponent<engine::Rigidbody>(); }

void AddForceRBody::FixedUpdate() {
    if (!shouldIthrow) return;
    // Cleared before the checks, so a missing body or camera logs one error and the push is not
    // tried again.
    shouldIthrow = false;
    engine::Rigidbody* body = rb.Alive();
    engine::Camera* cam = engine::Camera::main();
    if (!body || !cam) {
        engine::Log::Error("AddForceRBody: needs a Rigidbody on its object and a main camera", this);
        return;
    }
    engine::Transform* view = cam->transform();
    body->AddForce(view->forward() * thrustback + view->up() * thrustup, engine::ForceMode::Force);
}

}  // namespace game
