/*
 * Sets up a look component's state once, in Start: the player's input, a rigidbody that physics
 * cannot turn, the starting yaw and a hidden cursor.
 */
#include "game/player/SmoothMouseLookKeyboard.h"
#include "game/player/SmoothMouseLook.h"

#include "engine/input/Cursor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/player/CameraKick.h"
#include "game/player/InputControl.h"

namespace game {

float SmoothMouseLookKeyboard::ClampAngle(float angle, float min, float max) {
    return SmoothMouseLook::ClampAngle(angle, min, max);
}

void SmoothMouseLookKeyboard::Start() {
    engine::Camera* cam = engine::Camera::main();
    // The player is taken from the main camera's CameraKick; without a camera or that component,
    // playerObj keeps its value and is used as it is.
    if (CameraKick* kick = cam ? cam->GetComponent<CameraKick>() : nullptr) playerObj = kick->playerObj;
    if (engine::GameObject* player = playerObj.Alive()) InputComponent = player->GetComponent<InputControl>();
    if (auto* rb = GetComponent<engine::Rigidbody>()) rb->SetFreezeRotation(true);
    myTransform = transform();
    originalRotation = engine::Quaternion::Euler(0.0f, cam ? cam->transform()->eulerAngles().y : 0.0f, 0.0f);
    sensitivityAmt = sensitivity;
    engine::Cursor::visible = false;
}

}  // namespace game
