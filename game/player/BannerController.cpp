/*
 * Start records the banner's resting local scale and position, and Update then writes either that
 * pose or the zoom pose on each frame, depending on zoomHold. The switch is immediate, and other
 * changes to the banner's local scale or position are overwritten.
 */
#include "game/player/BannerController.h"

#include "engine/core/Log.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Transform.h"
#include "game/player/InputControl.h"

namespace game {

void BannerController::Start() {
    inputControl = engine::FindObjectOfType<InputControl>();
    engine::RectTransform* b = banner.Alive();
    if (!b) {
        engine::Log::Error("BannerController: banner is not set", this);
        return;
    }
    initialScale = b->transform()->localScale();
    initialPosition = b->transform()->localPosition();
    // Sharing x and z with the resting pose leaves y as the one coordinate that aiming changes.
    zoomPosition.x = initialPosition.x;
    zoomPosition.z = initialPosition.z;
}

void BannerController::Update() {
    InputControl* in = inputControl.Alive();
    engine::RectTransform* b = banner.Alive();
    if (!in || !b) return;
    engine::Transform* t = b->transform();
    t->SetLocalScale(in->zoomHold ? zoomScale : initialScale);
    t->SetLocalPosition(in->zoomHold ? zoomPosition : initialPosition);
}

}  // namespace game
