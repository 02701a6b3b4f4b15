/*
 * Each Update turns the stick's axis into a world direction, casts two boxes that way and sets
 * isBouncing when both hit. Start looks up the player, the walker and the stick; the walker's
 * capsule gives both boxes their size. The results stay in the fields between probes, so readers
 * see the latest answer.
 */
#include "game/player/BounceEffect.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/IGameplayHud.h"
#include "game/player/IPlayerHud.h"
#include "game/player/Joystick.h"

namespace game {

void BounceEffect::Awake() { Locator::Add(this); }

void BounceEffect::Start() {
    player = Locator::Get<FPSPlayer>();
    physics = GetComponentInParent<FPSRigidBodyWalker>();
    if (IPlayerHud* hud = IPlayerHud::FromLocator())
        if (IGameplayHud* gameplay = hud->Gameplay()) joystick = gameplay->GetJoystick();
}

float BounceEffect::horizontal() const {
    Joystick* stick = joystick.Alive();
    // A missing stick or axis reads as 0, which Update cannot tell from a centred stick.
    return stick && stick->hVirtualAxis() ? stick->hVirtualAxis()->GetValue() : 0.0f;
}

float BounceEffect::vertical() const {
    Joystick* stick = joystick.Alive();
    return stick && stick->vVirtualAxis() ? stick->vVirtualAxis()->GetValue() : 0.0f;
}

engine::Vector3 BounceEffect::position() const { return transform()->position(); }

engine::CapsuleCollider* BounceEffect::capsule() const {
    FPSRigidBodyWalker* walker = physics.Alive();
    return walker ? walker->GetComponent<engine::CapsuleCollider>() : nullptr;
}

void BounceEffect::Update() {
    engine::Vector3 axis = Axis();
    // A centred stick keeps the last answer.
    if (axis == engine::Vector3::zero()) return;
    engine::CapsuleCollider* c = capsule();
    if (!c) return;
    float radius = c->radius();
    float height = c->height();
    // Without a player the stick is taken relative to the probe's own facing.
    engine::Transform* playerTransform = player.Alive() ? player->transform() : transform();
    direction = playerTransform->TransformDirection(axis);
    engine::Vector3 up = engine::Vector3::up();

    boxCastPosition = position() + up * offset;
    // Half sizes. With height 2 and offset 0.25 the half height is 0.75, so the box spans from 0.5
    // below the probe to 1.0 above it.
    boxCastSize = {radius, height * 0.5f - offset, radius};
    boxCollision = engine::Physics::BoxCast(boxCastPosition, boxCastSize, direction, boxHit,
                                            engine::Quaternion::identity(), distance, layerMask.value);

    stairboxCastPosition = position() + up * (height * 0.5f);
    // With height 2 this box spans from the probe's own level to 2 above it, so an obstacle that
    // ends below the probe can meet the lower box alone.
    stairboxCastSize = {radius, height * 0.5f, radius};
    engine::RaycastHit stairHit;
    stairCollision =
        engine::Physics::BoxCast(stairboxCastPosition, stairboxCastSize, direction, stairHit,
                                 engine::Quaternion::identity(), distance * 2.0f, layerMask.value);

    isBouncing = boxCollision && stairCollision;
    // Without a wall the normal keeps its previous value, so it has a meaning for the current
    // direction only while isBouncing is true.
    if (isBouncing) normal = boxHit.normal;
}

void BounceEffect::Describe(engine::TypeBuilder<BounceEffect>& t) {
    t.Field("offset", &BounceEffect::offset)
        .Field("distance", &BounceEffect::distance)
        .Field("layerMask", &BounceEffect::layerMask);
}

}  // namespace game
