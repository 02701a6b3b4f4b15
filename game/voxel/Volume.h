#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/voxel/Batch.h"
#include "game/voxel/MeshGenerator.h"
#include "game/voxel/Voxel.h"

namespace engine {
class BoxCollider;
class Material;
}  // namespace engine

namespace game {

class Frame;

enum class CollisionMode { None = 0, MeshColliderConvex = 1, MeshColliderConcave = 2 };
enum class ExplodeValueFilterOperation { LessThan = 0, LessThanOrEqualTo = 1, EqualTo = 2, GreaterThanOrEqualTo = 3, GreaterThan = 4 };

}  // namespace game

VANTREL_ENUM_NAMES(game::CollisionMode, {0, "None"}, {1, "MeshColliderConvex"}, {2, "MeshColliderConcave"})
VANTREL_ENUM_NAMES(game::ExplodeValueFilterOperation, {0, "LessThan"}, {1, "LessThanOrEqualTo"}, {2, "EqualTo"},
                   {3, "GreaterThanOrEqualTo"}, {4, "GreaterThan"})

namespace game {

/// A voxel model: a list of frames (child objects) of which one is shown, and the model's settings.
class Volume : public engine::MonoBehaviour {
    VANTREL_TYPE(Volume, engine::MonoBehaviour)

    /// Template for new frames; without one, frames are built in code.
    engine::Ref<engine::GameObject> FramePrefab;
    /// Chunk size in voxels.
    int XChunkSize = 16, YChunkSize = 16, ZChunkSize = 16;
    /// Grid size of every frame in voxels.
    int XSize = 32, YSize = 32, ZSize = 32;
    /// Edge of one voxel, local units.
    float VoxelSize = 0.1f;
    /// How far quads are pushed outward to close seams, local units.
    float OverlapAmount = 0.0f;
    /// Local point the model turns about; frames and the hitbox sit at −Pivot.
    engine::Vector3 Pivot;
    int CurrentFrame = 0;
    std::vector<engine::Ref<Frame>> Frames;
    engine::Ref<engine::BoxCollider> Hitbox;
    game::MeshingMode MeshingMode = game::MeshingMode::Greedy;
    game::MeshingMode MeshColliderMeshingMode = game::MeshingMode::Greedy;
    /// The collider keeps a mesh of its own instead of following the display mesh.
    bool GenerateMeshColliderSeparately = false;
    engine::Ref<engine::Material> Material;
    engine::PhysicMaterial PhysicMaterial;
    bool CollisionTrigger = false;
    game::CollisionMode CollisionMode = game::CollisionMode::None;
    /// Strength of corner shading, 0..1.
    float SelfShadingIntensity = 0.2f;
    engine::ShadowCastingMode CastShadows = engine::ShadowCastingMode::On;
    bool ReceiveShadows = true;
    int ChunkLayer = 0;
    std::vector<engine::Color> PaletteColors = std::vector<engine::Color>(25, engine::Color(0, 0, 0, 0));
    /// Chunk objects and meshes exist only while the game runs (always so in this engine).
    bool RuntimOnlyMesh = false;

    Batch destructBatch;

    static void Describe(engine::TypeBuilder<Volume>& t);

    int NumFrames() const { return static_cast<int>(Frames.size()); }
    Frame* GetCurrentFrame() const;
    void SetFrame(int frame);
    void NextFrame();
    void PrevFrame();
    void ChangeFrame();
    void AddFrame(int where);
    void DeleteFrame();
    void MoveFrameRight();
    void MoveFrameLeft();
    void UpdateFrameNames();
    void GenerateBasic(FillMode fillMode);
    void UpdatePivot();
    void UpdateBoxCollider();
    void CreateChunks();
    void UpdateChunks(bool immediate);
    void UpdateAllChunks();
    void UpdateAllChunksNextFrame();
    void Rebuild();
    void SaveForSerialize();
    void RotateX();
    void RotateY();
    void RotateZ();
    void ScrollX(int amount, bool allFrames);
    void ScrollY(int amount, bool allFrames);
    void ScrollZ(int amount, bool allFrames);
    void ChangeCollisionMode(game::CollisionMode collisionMode);
    void SaveChunkMeshes(bool) {}

    // The current frame's voxel access (nothing, or ignored, without a current frame).
    std::optional<Voxel> GetVoxelAtWorldPosition(const engine::Vector3& world) const;
    std::optional<Voxel> GetVoxelAtArrayPosition(int x, int y, int z) const;
    engine::Vector3 SetVoxelAtWorldPosition(const engine::Vector3& world, const Voxel& voxel);
    engine::Vector3 SetVoxelStateAtWorldPosition(const engine::Vector3& world, VoxelState state);
    void SetVoxelAtArrayPosition(int x, int y, int z, const Voxel& voxel);
    void SetVoxelAtArrayPosition(const TessarakPoint& p, const Voxel& voxel) { SetVoxelAtArrayPosition(p.X, p.Y, p.Z, voxel); }
    void SetVoxelStateAtArrayPosition(int x, int y, int z, VoxelState state);
    void SetVoxelStateAtArrayPosition(const TessarakPoint& p, VoxelState state) {
        SetVoxelStateAtArrayPosition(p.X, p.Y, p.Z, state);
    }
    engine::Vector3 GetVoxelPosition(const engine::Vector3& world) const;
    TessarakPoint GetVoxelArrayPosition(const engine::Vector3& world) const;
    engine::Vector3 GetVoxelWorldPosition(int x, int y, int z) const;

    // Explosions.
    Batch Explode(const engine::Vector3& position, float explosionRadius, int valueFilter,
                  ExplodeValueFilterOperation valueFilterOperation);
    void Destruct(float particleVelocity, bool actuallyDestroyVoxels);
    static bool FilterExplosion(std::uint8_t value, int valueFilter, ExplodeValueFilterOperation op);
    /// The material's "_Tint" colour (white without a material or tint).
    engine::Color Tint() const;
    /// Colour times tint per channel in 0..1, truncated back to 8 bits.
    static engine::Color32 TintedColor(const engine::Color32& c, const engine::Color& tint);

private:
    void Awake() override;
    template <typename Rotate>
    void RotateFrames(int& a, int& b, Rotate rotate);
};

}  // namespace game
