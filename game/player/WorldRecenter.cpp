/*
 * Keeps this object near the origin: once its horizontal distance exceeds the threshold, the
 * scene's root objects outside the static layer are shifted back by that offset, and children
 * follow their roots. Height is left alone.
 */
#include "game/player/WorldRecenter.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/player/PlayerLayers.h"

namespace game {

void WorldRecenter::Start() {
    if (!removePrefabRoot) return;
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    // Detached first, so this object and its siblings are no longer under the parent when it is
    // destroyed.
    parent->DetachChildren();
    engine::Object::Destroy(parent->gameObject());
}

void WorldRecenter::LateUpdate() {
    engine::Vector3 p = transform()->position();
    engine::Vector3 flat(p.x, 0.0f, p.z);
    if (flat.magnitude() <= threshold) return;
    worldRecenterTime = engine::Time::time();
    if (engine::Time::timeScale() <= 0.0f) return;
    objects.clear();
    for (engine::GameObject* root : engine::Engine::Current().ActiveScene().GetRootGameObjects())
        if (root->layer != kStaticLayer) objects.emplace_back(root->transform());
    // With the object at (800, 5, 0) and a threshold of 700, a root at (810, 0, 3) moves to (10,
    // 0, 3).
    for (auto& t : objects)
        if (engine::Transform* root = t.Alive()) root->SetPosition(root->position() - flat);
}

void WorldRecenter::Describe(engine::TypeBuilder<WorldRecenter>& t) {
    t.Field("threshold", &WorldRecenter::threshold)
        .Field("refreshTerrain", &WorldRecenter::refreshTerrain)
        .Field("removePrefabRoot", &WorldRecenter::removePrefabRoot)
        .ExecutionOrder(50);
}

}  // namespace game
