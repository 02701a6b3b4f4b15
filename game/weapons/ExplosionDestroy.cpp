/*
 * A routine begun on enabling and on start waits secondsToDestroy, then deactivates the object
 * instead of destroying it, so it can be shown again.
 */
#include "game/weapons/ExplosionDestroy.h"

#include "engine/scene/GameObject.h"

namespace game {

void ExplosionDestroy::OnEnable() { StartRoutine("DestroyExplosion", DestroyExplosion()); }

void ExplosionDestroy::Start() { StartRoutine("DestroyExplosion", DestroyExplosion()); }

engine::Routine ExplosionDestroy::DestroyExplosion() {
    co_await engine::WaitForSeconds(secondsToDestroy);
    gameObject()->SetActive(false);
}

}  // namespace game
