/*
 * Start caches the enemy's Stats and the HUD canvas; Hit then raises the flag before it checks the
 * canvas, so the head-shot mark holds even when no canvas was found and just the error is logged.
 */
#include "game/weapons/HeadShot.h"

#include "engine/core/Log.h"
#include "game/weapons/IHeadshotHud.h"
#include "game/weapons/Stats.h"

namespace game {

void HeadShot::Describe(engine::TypeBuilder<HeadShot>& t) {
    t.Field("curEnemyDmg", &HeadShot::curEnemyDmg)
        .Field("isHeadShot", &HeadShot::isHeadShot)
        .Field("headShotCanvas", &HeadShot::headShotCanvas);
}

void HeadShot::Start() {
    curEnemyDmg = GetComponentInParent<Stats>();
    if (IHeadshotHud* hud = IHeadshotHud::FromLocator()) headShotCanvas = hud->HeadshotCanvas();
}

void HeadShot::Hit() {
    isHeadShot = true;
    if (engine::GameObject* canvas = headShotCanvas.Alive())
        canvas->SetActive(true);
    else
        engine::Log::Error("HeadShot: no head-shot canvas to show", this);
}

}  // namespace game
