/*
 * Fetches the player object once, from the main camera's CameraKick, then turns toward it every
 * frame. A player_ref that is already set stays in use when there is no camera or kick.
 */
#include "game/enemies/soldier/LookAtPlayer.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/player/CameraKick.h"

namespace game {

void LookAtPlayer::Describe(engine::TypeBuilder<LookAtPlayer>& t) {
    t.Field("player_ref", &LookAtPlayer::player_ref)
        .Field("neutral_Y", &LookAtPlayer::neutral_Y)
        .Field("damping", &LookAtPlayer::damping);
}

void LookAtPlayer::Start() {
    if (engine::Camera* cam = engine::Camera::main())
        if (auto* kick = cam->GetComponent<CameraKick>()) player_ref = kick->playerObj;
}

void LookAtPlayer::Update() {
    engine::GameObject* p = player_ref.Alive();
    if (!p) return;
    engine::Vector3 delta = p->transform()->position() - transform()->position();
    if (neutral_Y) {
        delta.y = 0.0f;
        // With the player straight above or below, the flattened delta is zero and gives no
        // direction to look in.
        if (delta.sqrMagnitude() == 0.0f) return;
        // Covers a fraction of the remaining angle: 0.02 s at damping 5 turns 10% of it.
        transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::LookRotation(delta),
                                                           engine::Time::deltaTime() * damping));
    } else {
        transform()->LookAt(p->transform()->position());
    }
}

}  // namespace game
