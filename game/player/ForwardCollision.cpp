/*
 * Casts two lines ahead of the player each frame to tell whether a wall or a step lies in the
 * direction of the stick. Set must come first, since it supplies the transform, the capsule with
 * its starting height, and the stick. Update then turns the stick's axis into a world direction
 * and stores both lines with their results in wall and step. The JSON functions carry only the
 * tuning values, not this runtime state.
 */
#include "game/player/ForwardCollision.h"

#include "engine/physics/Physics.h"
#include "game/player/IGameplayHud.h"
#include "game/player/IPlayerHud.h"
#include "game/player/Joystick.h"

namespace game {

// A missing stick or axis reads as 0, the same as a centred one, so the probes then find nothing.
float ForwardCollision::vertical() const {
    Joystick* stick = joystick.Alive();
    return stick && stick->vVirtualAxis() ? stick->vVirtualAxis()->GetValue() : 0.0f;
}

float ForwardCollision::horizontal() const {
    Joystick* stick = joystick.Alive();
    return stick && stick->hVirtualAxis() ? stick->hVirtualAxis()->GetValue() : 0.0f;
}

// Current capsule height relative to the height at Set, so 0.5 when the capsule has shrunk to
// half. Without a capsule or a starting height it is 1, which also avoids a division by zero.
float ForwardCollision::capsuleHeightNormalize() const {
    engine::CapsuleCollider* c = capsule.Alive();
    if (!c || capsuleStartHeight <= 0.0f) return 1.0f;
    return c->height() / capsuleStartHeight;
}

engine::Vector3 ForwardCollision::position() const {
    engine::Transform* t = transform.Alive();
    return t ? t->position() : engine::Vector3::zero();
}

void ForwardCollision::Set(engine::Transform* owner, engine::CapsuleCollider* collider) {
    transform = owner;
    capsule = collider;
    capsuleStartHeight = collider ? collider->height() : 0.0f;
    if (IPlayerHud* hud = IPlayerHud::FromLocator())
        if (IGameplayHud* gameplay = hud->Gameplay()) joystick = gameplay->GetJoystick();
}

void ForwardCollision::Update() {
    engine::Transform* t = transform.Alive();
    if (!t) return;
    direction = t->TransformDirection(Axis());
    engine::Vector3 p = t->position();

    wallLineStart = p + engine::Vector3::up() * wallHeight;
    wallLineEnd = wallLineStart + direction * wallDistance;
    // A centred stick gives a line of no length, which meets nothing.
    wall = direction.sqrMagnitude() > 0.0f &&
           engine::Physics::Linecast(wallLineStart, wallLineEnd, layerMask.value);

    stepLineStart = p + direction * stepDistance;
    // The probe runs straight down from a point ahead of the player and shortens with the capsule.
    // With the default height 1 and offset 0.05 it is 0.95 long, and 0.475 at half capsule height.
    stepLineEnd =
        stepLineStart + engine::Vector3::down() * ((stepHeight - stepOffset) * capsuleHeightNormalize());
    step = direction.sqrMagnitude() > 0.0f &&
           engine::Physics::Linecast(stepLineStart, stepLineEnd, layerMask.value);
}

void to_json(nlohmann::json& j, const ForwardCollision& f) {
    j = nlohmann::json{{"wallHeight", f.wallHeight}, {"wallDistance", f.wallDistance},
                       {"stepHeight", f.stepHeight}, {"stepDistance", f.stepDistance},
                       {"stepOffset", f.stepOffset}, {"layerMask", f.layerMask.value}};
}

void from_json(const nlohmann::json& j, ForwardCollision& f) {
    // A key absent from the JSON keeps the value the object already has, so partial data is
    // accepted.
    f.wallHeight = j.value("wallHeight", f.wallHeight);
    f.wallDistance = j.value("wallDistance", f.wallDistance);
    f.stepHeight = j.value("stepHeight", f.stepHeight);
    f.stepDistance = j.value("stepDistance", f.stepDistance);
    f.stepOffset = j.value("stepOffset", f.stepOffset);
    f.layerMask.value = j.value("layerMask", f.layerMask.value);
}

}  // namespace game
