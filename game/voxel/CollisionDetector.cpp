/*
 * Tests probe points against the voxels of tagged volumes, either on each physics step with a
 * report to handlers or on request through DetectCollision. The handler list is replaced as a
 * whole under the mutex and never edited in place. FixedUpdate can therefore walk its snapshot
 * without holding the lock.
 */
#include "game/voxel/CollisionDetector.h"

#include "engine/scene/GameObject.h"
#include "game/voxel/Volume.h"

namespace game {

void CollisionDetector::Describe(engine::TypeBuilder<CollisionDetector>& t) {
    t.Field("DetectionPoints", &CollisionDetector::DetectionPoints);
}

int CollisionDetector::AddCollided(OnVoxelCollision handler) {
    std::lock_guard lock(handlersMutex);
    auto next = std::make_shared<Handlers>(*handlers);
    // Ids start at 1 and go on counting after ClearEvents, so an old id does not come to name a
    // newer handler.
    next->emplace_back(++nextId, std::move(handler));
    handlers = std::move(next);
    return nextId;
}

void CollisionDetector::RemoveCollided(int id) {
    std::lock_guard lock(handlersMutex);
    auto next = std::make_shared<Handlers>(*handlers);
    std::erase_if(*next, [id](const auto& h) { return h.first == id; });
    handlers = std::move(next);
}

void CollisionDetector::ClearEvents() {
    std::lock_guard lock(handlersMutex);
    handlers = std::make_shared<const Handlers>();
}

std::shared_ptr<const CollisionDetector::Handlers> CollisionDetector::Snapshot() const {
    std::lock_guard lock(handlersMutex);
    return handlers;
}

void CollisionDetector::FixedUpdate() {
    // Handlers run outside the lock, so one may add or remove handlers from within its call. Such
    // a change shows from the next FixedUpdate on, since this pass keeps its snapshot.
    auto current = Snapshot();
    if (DetectionPoints.empty() || current->empty()) return;
    const engine::Vector3 origin = transform()->position();
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("TessarakVolume")) {
        if (object == gameObject() || !object->activeInHierarchy()) continue;
        Volume* volume = object->GetComponent<Volume>();
        if (!volume) continue;
        for (const auto& offset : DetectionPoints) {
            const engine::Vector3 point = origin + offset;
            std::optional<Voxel> v = volume->GetVoxelAtWorldPosition(point);
            if (!v || !v->Active()) continue;
            for (const auto& [id, handler] : *current) handler(volume, *v, point);
            // One report per volume and physics step: with three points inside the same volume,
            // the first in list order is reported. A point that stays inside is reported again on
            // the next step.
            break;
        }
    }
}

// Unlike FixedUpdate, this does not skip the component's own object. On a miss both outputs are
// reset, so the caller's earlier values do not survive.
bool CollisionDetector::DetectCollision(const engine::Vector3& worldPos, Voxel& voxel, Volume*& volume) const {
    // Volumes carry "TessarakVolume" everywhere else; objects tagged "TessarakObject" still count.
    for (const char* tag : {"TessarakObject", "TessarakVolume"})
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
            Volume* candidate = object->GetComponent<Volume>();
            if (!candidate) continue;
            std::optional<Voxel> v = candidate->GetVoxelAtWorldPosition(worldPos);
            if (v && v->Active()) {
                voxel = *v;
                volume = candidate;
                return true;
            }
        }
    voxel = Voxel();
    volume = nullptr;
    return false;
}

}  // namespace game
