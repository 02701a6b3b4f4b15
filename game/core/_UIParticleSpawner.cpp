/*
 * Runs a routine that calls Step once per frame until it returns false. Step adds up the elapsed
 * time and looks only at the entry currentObj points to, so a late entry holds back those after
 * it. With spawn times 1.0 and 0.5, the second copy appears in the frame after the first.
 */
#include "game/core/_UIParticleSpawner.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace game {

void _UIParticleSpawner::Start() {
    // Sized to match particleList so that Step can write by index; entries not spawned yet stay
    // null.
    particleInternalList.assign(particleList.size(), nullptr);
    StartRoutine("SpawnParticles", SpawnParticles());
}

engine::Routine _UIParticleSpawner::SpawnParticles() {
    while (Step()) co_await engine::NextFrame();
}

bool _UIParticleSpawner::Step() {
    timer += engine::Time::deltaTime();
    auto count = static_cast<int>(particleList.size());
    // Skipped for an empty list, where the final comparison 0 < 0 ends the routine on its first
    // step.
    if (currentObj < count) {
        auto i = static_cast<size_t>(currentObj);
        // The parallel lists come from the scene and may be short.
        if (i >= particleSpawnTime.size() || i >= particleDestroyTime.size() || i >= customPositions.size()) {
            engine::Log::Error(
                engine::Fmt::Format("_UIParticleSpawner: entry {0} has no spawn time, lifetime or position",
                                    currentObj),
                this);
            // Ends the whole routine, so later entries are not spawned either.
            return false;
        }
        if (timer >= particleSpawnTime[i]) {
            engine::GameObject* original = particleList[i].Alive();
            engine::Transform* place = customPositions[i].Alive();
            if (original && place) {
                engine::GameObject* copy =
                    engine::GameObject::Instantiate(original, place->position(), place->rotation());
                particleInternalList[i] = copy;
                // Only schedules the destruction, so the copy lives on for its lifetime.
                engine::Object::Destroy(copy, particleDestroyTime[i]);
            } else {
                engine::Log::Error(
                    engine::Fmt::Format("_UIParticleSpawner: entry {0} has no particle or position",
                                        currentObj),
                    this);
            }
            // Advances even when the entry had nothing to spawn; otherwise the same error would be
            // logged every frame.
            ++currentObj;
        }
    }
    return currentObj < count;
}

void _UIParticleSpawner::Describe(engine::TypeBuilder<_UIParticleSpawner>& t) {
    t.Field("particleList", &_UIParticleSpawner::particleList)
        .Field("particleSpawnTime", &_UIParticleSpawner::particleSpawnTime)
        .Field("particleDestroyTime", &_UIParticleSpawner::particleDestroyTime)
        .Field("customPositions", &_UIParticleSpawner::customPositions)
        .Field("currentObj", &_UIParticleSpawner::currentObj)
        .Field("timer", &_UIParticleSpawner::timer);
}

}  // namespace game
