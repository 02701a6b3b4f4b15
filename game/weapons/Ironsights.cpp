#include "game/weapons/Ironsights.h"

#include "game/player/SmoothMouseLook.h"

namespace game {

void Ironsights::Describe(engine::TypeBuilder<Ironsights>& t) {
    t.Field("zoomMode", &Ironsights::zoomMode)
        .Field("sprintStrafeRoll", &Ironsights::sprintStrafeRoll)
        .Field("walkStrafeRoll", &Ironsights::walkStrafeRoll)
        .Field("cameraIdleBob", &Ironsights::cameraIdleBob)
        .Field("cameraSwimBob", &Ironsights::cameraSwimBob)
        .Field("AimingSmoothMouseLookComponent", &Ironsights::AimingSmoothMouseLookComponent);
}

}  // namespace game
