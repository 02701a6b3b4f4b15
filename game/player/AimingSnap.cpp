/*
 * Each Update puts the probe at the player's x and z and the camera's height, casts a ray forward
 * and writes the outcome into the camera's SmoothMouseLook: the target, the snapping flag and the
 * sensitivity. A look on the probe itself, if there is one, gets the same sensitivity. Start has
 * to record the normal sensitivity first, because SetOriginalValues restores from that copy.
 */
#include "game/player/AimingSnap.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/player/SmoothMouseLook.h"

namespace game {

void AimingSnap::Start() {
    if (engine::GameObject* cam = cameraObject.Alive())
        smoothMouseLook = cam->GetComponent<SmoothMouseLook>();
    if (SmoothMouseLook* look = smoothMouseLook.Alive())
        originalSensitivity = look->sensitivity;
    else
        missing.Error("AimingSnap: cameraObject has no SmoothMouseLook; there is no aim snap", this);
    thisSmoothMouseLook = GetComponent<SmoothMouseLook>();
    // One second in, the probe also takes over the camera's rotation; Update moves the probe but
    // does not turn it.
    Invoke("SetPosition", 1.0f);
}

void AimingSnap::SetPosition() {
    engine::GameObject* cam = cameraObject.Alive();
    if (!cam) return;
    transform()->SetPosition(cam->transform()->position());
    transform()->SetRotation(cam->transform()->rotation());
}

void AimingSnap::SetOriginalValues() {
    if (SmoothMouseLook* look = smoothMouseLook.Alive()) {
        look->sensitivityAmt = originalSensitivity;
        look->currentEnemy = nullptr;
        look->isSnapping = false;
    }
    if (SmoothMouseLook* own = thisSmoothMouseLook.Alive()) own->sensitivityAmt = originalSensitivity;
}

void AimingSnap::Update() {
    engine::GameObject* p = player.Alive();
    engine::GameObject* cam = cameraObject.Alive();
    SmoothMouseLook* look = smoothMouseLook.Alive();
    if (!p || !cam || !look) {
        missing.Error("AimingSnap: player, cameraObject and the camera's look must be set", this);
        return;
    }
    engine::Vector3 pp = p->transform()->position();
    transform()->SetPosition({pp.x, cam->transform()->position().y, pp.z});
    if (engine::Physics::Raycast(transform()->position(), transform()->forward(), hit, distanceToCheck,
                                 layerMask.value)) {
        if (hit.collider && hit.collider->CompareTag("Enemy")) {
            hasSeenEnemy = true;
            look->currentEnemy = hit.collider->gameObject();
            look->isSnapping = true;
            look->sensitivityAmt = snapSensitivity;
            if (SmoothMouseLook* own = thisSmoothMouseLook.Alive()) own->sensitivityAmt = snapSensitivity;
        } else {
            // The ray met something other than an enemy, so the snap ends at once. hasSeenEnemy
            // stays set here, and the next miss restores the same values once more.
            SetOriginalValues();
        }
    } else if (hasSeenEnemy) {
        // The restore runs on the first miss after an enemy, not on the misses that follow, so a
        // sensitivity written elsewhere is not overwritten each frame.
        hasSeenEnemy = false;
        SetOriginalValues();
    }
}

void AimingSnap::Describe(engine::TypeBuilder<AimingSnap>& t) {
    t.Field("player", &AimingSnap::player)
        .Field("cameraObject", &AimingSnap::cameraObject)
        .Field("snapSensitivity", &AimingSnap::snapSensitivity)
        .Field("distanceToCheck", &AimingSnap::distanceToCheck)
        .Field("layerMask", &AimingSnap::layerMask)
        .Method("SetPosition", &AimingSnap::SetPosition)
        .Method("SetOriginalValues", &AimingSnap::SetOriginalValues);
}

}  // namespace game
