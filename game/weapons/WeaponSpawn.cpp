/*
 * Counts time down only while no spawned gun exists, then creates the next one at this object's
 * position and rotation.
 */
#include "game/weapons/WeaponSpawn.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void WeaponSpawn::Update() {
    if (timeLeft > spawnTime) {
        timeLeft = spawnTime;
    } else if (gunInstance) {
        timeLeft = spawnTime;
    } else if (timeLeft <= 0.0f) {
        timeLeft = 0.0f;
        if (engine::GameObject* templ = gunPrefab.Alive())
            gunInstance = engine::GameObject::Instantiate(templ, transform()->position(), transform()->rotation());
        else
            missing.Error("WeaponSpawn: no gun template; nothing spawns", this);
        // Also reached without a template, so the next attempt waits a full spawnTime.
        timeLeft = spawnTime;
    }
    if (!gunInstance) timeLeft -= engine::Time::deltaTime();
}

}  // namespace game
