/*
 * Links colliders and level volumes to the player by trying the most direct route first and
 * falling back to the service locator. Nothing is cached, so each call sees the current scene, and
 * callers must handle nullptr.
 */
#include "game/player/PlayerParts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"
#include "game/player/CameraKick.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"

namespace game {

namespace {

bool Under(const engine::Collider& c, const engine::GameObject* root) {
    return root && (c.gameObject() == root || c.transform()->IsChildOf(root->transform()));
}

}  // namespace

FPSPlayer* PlayerParts::Owner(const engine::Collider* collider) {
    if (!collider) return nullptr;
    if (auto* p = collider->GetComponentInParent<FPSPlayer>()) return p;
    // A collider's own parents may not lead to the player while those of the body it is attached
    // to do.
    if (engine::Rigidbody* body = collider->attachedRigidbody())
        if (auto* p = body->GetComponentInParent<FPSPlayer>()) return p;
    FPSPlayer* p = Locator::Get<FPSPlayer>();
    if (!p) return nullptr;
    if (collider->CompareTag("Player")) return p;
    // The camera rig and the lean object are reached through the walker's handles, which covers
    // colliders that have no FPSPlayer among their parents.
    if (auto* walker = p->GetComponent<FPSRigidBodyWalker>())
        if (Under(*collider, walker->CameraObj.Alive()) || Under(*collider, walker->leanObj.Alive())) return p;
    return nullptr;
}

engine::GameObject* PlayerParts::PlayerObject() {
    // Any missing link, be it the camera, its kick or a live player handle, drops through to the
    // locator.
    if (engine::Camera* cam = engine::Camera::main())
        if (auto* kick = cam->GetComponent<CameraKick>())
            if (engine::GameObject* player = kick->playerObj.Alive()) return player;
    FPSPlayer* p = Locator::Get<FPSPlayer>();
    return p ? p->gameObject() : nullptr;
}

FPSRigidBodyWalker* PlayerParts::WalkerOf(const engine::GameObject* player) {
    return player ? player->GetComponent<FPSRigidBodyWalker>() : nullptr;
}

}  // namespace game
