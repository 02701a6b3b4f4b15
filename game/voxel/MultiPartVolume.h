#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/voxel/Volume.h"

namespace game {

/// A grid of part volumes (children named "… (i,j,k)") laid out side by side as one model.
class MultiPartVolume : public engine::MonoBehaviour {
    VANTREL_TYPE(MultiPartVolume, engine::MonoBehaviour)

    /// Size of the part grid.
    int XSize = 1, YSize = 1, ZSize = 1;
    float VoxelSize = 0.1f;
    engine::Vector3 Pivot;
    // Kept for the parts; no operation reads them.
    game::MeshingMode MeshingMode = game::MeshingMode::Greedy;
    game::MeshingMode MeshColliderMeshingMode = game::MeshingMode::Greedy;
    bool GenerateMeshColliderSeparately = false;
    engine::Ref<engine::Material> Material;
    game::CollisionMode CollisionMode = game::CollisionMode::None;
    float SelfShadingIntensity = 0.2f;

    static void Describe(engine::TypeBuilder<MultiPartVolume>& t);

    void GetPartReferences();
    /// Places the parts side by side from −Pivot, in world coordinates.
    void RepositionParts();
    void SetPivotToCenter();
    Volume* Part(int i, int j, int k) const;

private:
    void Start() override { GetPartReferences(); }
    bool Resolved() const;

    std::vector<engine::Ref<Volume>> Volumes;
};

}  // namespace game
