/*
 * Holds the banner, its two poses and the input that picks between them; the zoom pose is
 * registered in Describe, while the resting pose is read from the banner.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace game {

class InputControl;

/// Moves and scales an in-world banner while the player aims.
class BannerController : public engine::MonoBehaviour {
    VANTREL_TYPE(BannerController, engine::MonoBehaviour)

    engine::Ref<engine::RectTransform> banner;
    engine::Ref<InputControl> inputControl;
    engine::Vector3 initialScale, initialPosition;
    // Replaces the resting scale outright; it is not a factor applied to it.
    engine::Vector3 zoomScale{0.0052f, 0.0052f, 0.8f};
    // Start overwrites x and z, so with this default the banner goes to local y 0.0052 while
    // aiming.
    engine::Vector3 zoomPosition{0.0052f, 0.0052f, 0.8f};

    static void Describe(engine::TypeBuilder<BannerController>& t) {
        t.Field("banner", &BannerController::banner)
            .Field("zoomScale", &BannerController::zoomScale)
            .Field("zoomPosition", &BannerController::zoomPosition);
    }

private:
    void Start() override;
    void Update() override;
};

}  // namespace game
