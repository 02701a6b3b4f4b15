#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/voxel/MeshGenerator.h"
#include "game/voxel/Voxel.h"
#include "game/voxel/VoxelBytes.h"

namespace game {

class Chunk;
class Volume;

/// One animation frame of a volume: its voxels (x fastest, z slowest), their stored form, the
/// rebuild list and the chunk grid that meshes them.
class Frame : public engine::MonoBehaviour {
    VANTREL_TYPE(Frame, engine::MonoBehaviour)

    /// Grid size in voxels (kept equal to the volume's).
    int XSize = 32;
    int YSize = 32;
    int ZSize = 32;
    /// The stored voxels (a gzip stream of 6-byte records, see VoxelFrameFormat).
    VoxelBytes bserializedVoxels;
    /// Template instantiated per chunk; without one, chunks are built in code.
    engine::Ref<engine::GameObject> ChunkPrefab;

    engine::Ref<Volume> ParentVolume;
    std::vector<Voxel> Voxels;
    /// Meshed instead of Voxels when non-empty.
    std::vector<Voxel> EditingVoxels;
    /// Chunks waiting for a rebuild, in the order they were queued.
    std::vector<TessarakPoint> chunksToUpdate;
    engine::Vector3 lastPosition;
    engine::Quaternion lastRotation;
    /// World to frame-local, refreshed when the frame moves.
    engine::Matrix4x4 transformMatrix = engine::Matrix4x4::identity();

    /// The most chunk objects one frame may make: what the largest frame needs in chunks of 16³.
    /// A grid past it (a long thin frame, a chunk size of 1) is refused with a logged error.
    static constexpr std::int64_t kMaxChunks = 4096;

    static void Describe(engine::TypeBuilder<Frame>& t);

    // Voxel reads and writes (out-of-range positions read nothing and write nothing).
    std::optional<Voxel> GetVoxelAtArrayPosition(int x, int y, int z) const;
    std::optional<Voxel> GetVoxelAtWorldPosition(const engine::Vector3& world) const;
    bool IsLocalPositionInBounds(const engine::Vector3& local) const;
    void SetVoxelAtArrayPosition(int x, int y, int z, const Voxel& voxel);
    void SetVoxelAtArrayPosition(const TessarakPoint& p, const Voxel& voxel) { SetVoxelAtArrayPosition(p.X, p.Y, p.Z, voxel); }
    void SetVoxelStateAtArrayPosition(int x, int y, int z, VoxelState state);
    void SetVoxelStateAtArrayPosition(const TessarakPoint& p, VoxelState state) {
        SetVoxelStateAtArrayPosition(p.X, p.Y, p.Z, state);
    }
    engine::Vector3 SetVoxelAtWorldPosition(const engine::Vector3& world, const Voxel& voxel);
    engine::Vector3 SetVoxelStateAtWorldPosition(const engine::Vector3& world, VoxelState state);
    engine::Vector3 GetVoxelPosition(const engine::Vector3& world) const;
    TessarakPoint GetVoxelArrayPosition(const engine::Vector3& world) const;
    engine::Vector3 GetVoxelWorldPosition(int x, int y, int z) const;
    void SetChunkAtVoxelPositionDirty(int x, int y, int z);
    void AddChunkToUpdateList(int x, int y, int z);

    // Bulk operations.
    void Rebuild();
    void GenerateBasic(FillMode fillMode);
    void GenerateNewFrame();
    void GenerateNewFrame(const Frame& sourceFrame);
    void ScrollX(int amount);
    void ScrollY(int amount);
    void ScrollZ(int amount);
    bool ToCompressedByteArray(std::vector<std::uint8_t>& out) const;
    /// False (logged) when the bytes cannot be read; the voxels then stay as they were.
    bool FromCompressedByteArray(const std::vector<std::uint8_t>& bytes);
    void SaveForSerialize();

    // Chunk grid and mesh scheduling.
    void GetChunkReferences();
    void CreateChunks();
    void UpdateAllChunks();
    void UpdateChunks(bool immediate);
    void UpdateAllChunksNextFrame();
    void GenerateMeshColliders();
    void DestroyMeshColliders();
    void UpdatePivot();
    void UpdateTransformMatrix();
    /// The chunk at grid index (i, j, k), or nullptr.
    Chunk* ChunkAt(int i, int j, int k) const;
    TessarakPoint ChunkGridSize() const { return gridSize; }
    bool ChunksResolved() const { return resolved; }
    /// The mesh request of chunk (i, j, k), reading the frame's live array.
    MeshRequest ChunkRequest(int i, int j, int k) const;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool InRange(int x, int y, int z) const { return x >= 0 && y >= 0 && z >= 0 && x < XSize && y < YSize && z < ZSize; }
    std::size_t Index(int x, int y, int z) const {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(XSize) * (static_cast<std::size_t>(y) + static_cast<std::size_t>(YSize) * z);
    }
    /// The voxels hold a record for every position of the grid.
    bool HasVoxels() const;
    void QueueChunksAround(int x, int y, int z);
    void Scroll(int axis, int amount);
    TessarakPoint ChunkSize() const;
    engine::Transform* ChunksRoot(bool create);
    void ResolveIfNeeded();
    /// Builds every chunk at once (the grid must be resolved).
    void MeshAll();
    void DestroyChunkObjects();
    /// Sets the grid from the sizes; false (logged once per size) when it would pass kMaxChunks.
    bool SizeGrid();

    std::vector<engine::Ref<Chunk>> chunks;
    TessarakPoint gridSize;
    bool resolved = false;
    // The sizes last refused, so a refused grid is logged once rather than on every look-up.
    TessarakPoint refusedSize, refusedChunkSize;
};

}  // namespace game
