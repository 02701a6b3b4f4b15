#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/voxel/Voxel.h"

namespace game {

class Volume;

using OnVoxelCollision = std::function<void(Volume*, const Voxel&, const engine::Vector3&)>;

/// Reports when one of its probe points enters an active voxel of another volume.
class CollisionDetector : public engine::MonoBehaviour {
    VANTREL_TYPE(CollisionDetector, engine::MonoBehaviour)

    /// Offsets from the component's position (rotation and scale not applied).
    std::vector<engine::Vector3> DetectionPoints{engine::Vector3::zero()};

    static void Describe(engine::TypeBuilder<CollisionDetector>& t);

    /// Handlers may be added and removed from any thread.
    int AddCollided(OnVoxelCollision handler);
    void RemoveCollided(int id);
    void ClearEvents();

    /// The first tagged volume with an active voxel at the point.
    bool DetectCollision(const engine::Vector3& worldPos, Voxel& voxel, Volume*& volume) const;

private:
    void FixedUpdate() override;
    using Handlers = std::vector<std::pair<int, OnVoxelCollision>>;
    std::shared_ptr<const Handlers> Snapshot() const;

    mutable std::mutex handlersMutex;
    std::shared_ptr<const Handlers> handlers = std::make_shared<const Handlers>();
    int nextId = 0;
};

}  // namespace game
