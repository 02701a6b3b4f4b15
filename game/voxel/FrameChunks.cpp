/*
 * Keeps a frame's grid of chunk objects matched to its voxel sizes and hands each chunk the slice
 * of voxels it must mesh. Chunk objects live under a child named "Chunks" and are found again by
 * name; if one is missing, the whole set is destroyed and created anew. The `resolved` flag,
 * `gridSize` and the `chunks` array are set together in SizeGrid, and look-ups depend on all three
 * agreeing. Meshing then runs either over the full grid at once or over the queued chunks only.
 */
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/voxel/Chunk.h"
#include "game/voxel/Frame.h"
#include "game/voxel/Volume.h"

namespace game {

namespace {

// The name doubles as the look-up key: CreateChunks writes it and GetChunkReferences searches for
// it. With a changed format, existing chunks would not be found and the grid would be created
// again.
std::string ChunkName(int i, int j, int k) {
    return "Chunk (" + std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k) + ")";
}

// Rounds up so that a partial chunk at the far edge still gets a cell: 33 voxels in chunks of 16
// give 48 / 16 = 3, while 32 give 47 / 16 = 2. The divisor must be positive.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

void Frame::OnDestroy() {
    // Chunks die with the frame; their pending worker results are dropped with them.
    chunks.clear();
    // `gridSize` keeps its old value here, so this flag is what stops ChunkAt from indexing the
    // emptied array.
    resolved = false;
}

Chunk* Frame::ChunkAt(int i, int j, int k) const {
    if (!resolved || i < 0 || j < 0 || k < 0 || i >= gridSize.X || j >= gridSize.Y || k >= gridSize.Z) return nullptr;
    // Cells are stored with i fastest and k slowest, and the loops that fill the array use the
    // same formula. In a 3 x 2 x 2 grid, (2, 1, 1) maps to 2 + 3 * (1 + 2 * 1) = 11, the last of
    // 12 cells.
    return chunks[static_cast<std::size_t>(i) + static_cast<std::size_t>(gridSize.X) * (j + static_cast<std::size_t>(gridSize.Y) * k)].Alive();
}

// Pass false to search only, which may return nullptr; pass true when chunks are about to be
// parented under the result.
engine::Transform* Frame::ChunksRoot(bool create) {
    engine::Transform* root = transform()->Find("Chunks");
    if (root || !create) return root;
    engine::GameObject* holder = engine::GameObject::Create("Chunks", gameObject()->scene());
    holder->transform()->SetParent(transform(), false);
    return holder->transform();
}

void Frame::ResolveIfNeeded() {
    if (!resolved) GetChunkReferences();
}

bool Frame::SizeGrid() {
    const TessarakPoint c = ChunkSize();
    const TessarakPoint grid(CeilDiv(XSize, c.X), CeilDiv(YSize, c.Y), CeilDiv(ZSize, c.Z));
    // Widened before multiplying, since the product can pass the int range: 2048 chunks per axis
    // already give 2^33.
    const std::int64_t count = static_cast<std::int64_t>(grid.X) * grid.Y * grid.Z;
    // Resolved either way: a refused grid has no cells, so look-ups find nothing and do not retry.
    resolved = true;
    if (count > kMaxChunks) {
        gridSize = TessarakPoint();
        chunks.clear();
        const TessarakPoint size(XSize, YSize, ZSize);
        // Both the voxel size and the chunk size are compared, so changing either one lets the
        // error be logged again.
        if (!(refusedSize == size && refusedChunkSize == c)) {
            refusedSize = size;
            refusedChunkSize = c;
            engine::Log::Error("voxel frame " + std::to_string(XSize) + " x " + std::to_string(YSize) + " x " +
                                   std::to_string(ZSize) + " in chunks of " + std::to_string(c.X) + " x " +
                                   std::to_string(c.Y) + " x " + std::to_string(c.Z) + " needs " +
                                   std::to_string(count) + " chunks, more than " + std::to_string(kMaxChunks) +
                                   ": it is not meshed",
                               this);
        }
        return false;
    }
    gridSize = grid;
    // Drops every earlier reference, so the caller has to fill the cells again before ChunkAt can
    // return a chunk.
    chunks.assign(static_cast<std::size_t>(count), nullptr);
    return true;
}

void Frame::GetChunkReferences() {
    // Returns with `resolved` still false, so a later look-up tries again once the sizes are
    // positive.
    if (XSize <= 0 || YSize <= 0 || ZSize <= 0) return;
    if (!SizeGrid()) return;
    engine::Transform* root = ChunksRoot(false);
    for (int i = 0; i < gridSize.X; ++i)
        for (int j = 0; j < gridSize.Y; ++j)
            for (int k = 0; k < gridSize.Z; ++k) {
                engine::Transform* t = root ? root->Find(ChunkName(i, j, k)) : nullptr;
                Chunk* chunk = t ? t->gameObject()->GetComponent<Chunk>() : nullptr;
                if (!chunk) {
                    // One missing chunk is enough to replace them all. CreateChunks sizes the grid
                    // again, which discards the references gathered so far in this loop.
                    CreateChunks();
                    return;
                }
                chunk->gridIndex = TessarakPoint(i, j, k);
                chunks[static_cast<std::size_t>(i) + static_cast<std::size_t>(gridSize.X) * (j + static_cast<std::size_t>(gridSize.Y) * k)] = chunk;
            }
}

void Frame::DestroyChunkObjects() {
    engine::Transform* root = ChunksRoot(false);
    if (!root) return;
    // Runs backwards because DestroyImmediate removes the child during the loop, which would shift
    // the indexes still to be visited. Children without a Chunk component are kept.
    for (int n = root->childCount() - 1; n >= 0; --n) {
        engine::GameObject* child = root->GetChild(n)->gameObject();
        if (child->GetComponent<Chunk>()) engine::Object::DestroyImmediate(child);
    }
}

void Frame::CreateChunks() {
    if (!HasVoxels()) return;
    Volume* volume = ParentVolume.Alive();
    DestroyMeshColliders();
    DestroyChunkObjects();
    // Queued rebuilds are dropped because the build at the end covers the whole grid.
    chunksToUpdate.clear();
    // Comes after the old objects are destroyed, so a refused grid leaves no outdated chunks in
    // the scene.
    if (!SizeGrid()) return;
    const TessarakPoint c = ChunkSize();
    engine::Transform* root = ChunksRoot(true);
    const float s = volume ? volume->VoxelSize : 0.1f;
    // The voxel start and the grid index advance together, giving as many steps as CeilDiv counts:
    // 40 voxels in chunks of 16 start at 0, 16 and 32, for indexes 0 to 2.
    for (int x = 0, i = 0; x < XSize; x += c.X, ++i)
        for (int y = 0, j = 0; y < YSize; y += c.Y, ++j)
            for (int z = 0, k = 0; z < ZSize; z += c.Z, ++k) {
                engine::GameObject* object = nullptr;
                if (engine::GameObject* prefab = ChunkPrefab.Alive()) {
                    object = engine::GameObject::Instantiate(prefab, engine::Vector3::zero(), engine::Quaternion::identity());
                } else {
                    object = engine::GameObject::Create("Chunk", gameObject()->scene());
                    object->AddComponent<engine::MeshFilter>();
                    object->AddComponent<engine::MeshRenderer>();
                    object->AddComponent<Chunk>();
                }
                object->name = ChunkName(i, j, k);
                object->layer = volume ? volume->ChunkLayer : 0;
                object->transform()->SetParent(root, false);
                // Voxel start times voxel size: a chunk starting at x = 16 with voxels of 0.1 sits
                // at 1.6 under the root.
                object->transform()->SetLocalPosition(engine::Vector3(float(x), float(y), float(z)) * s);
                object->transform()->SetRotation(transform()->rotation());
                object->transform()->SetLocalScale(transform()->localScale());
                if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) {
                    renderer->shadowCastingMode = volume ? volume->CastShadows : engine::ShadowCastingMode::On;
                    renderer->receiveShadows = volume ? volume->ReceiveShadows : true;
                }
                Chunk* chunk = object->GetComponent<Chunk>();
                if (!chunk) {
                    engine::Log::Error("The chunk template has no Chunk component", this);
                    chunk = object->AddComponent<Chunk>();
                }
                chunk->gridIndex = TessarakPoint(i, j, k);
                chunks[static_cast<std::size_t>(i) + static_cast<std::size_t>(gridSize.X) * (j + static_cast<std::size_t>(gridSize.Y) * k)] = chunk;
            }
    // Colliders first (without meshing), then one build of every chunk.
    if (volume && volume->CollisionMode != CollisionMode::None) {
        for (auto& ref : chunks)
            if (Chunk* chunk = ref.Alive()) {
                auto* mc = chunk->gameObject()->GetComponent<engine::MeshCollider>();
                if (!mc) mc = chunk->gameObject()->AddComponent<engine::MeshCollider>();
                mc->SetConvex(volume->CollisionMode == CollisionMode::MeshColliderConvex);
                mc->SetSharedMaterial(volume->PhysicMaterial);
                mc->SetIsTrigger(volume->CollisionTrigger);
            }
    }
    MeshAll();
}

// Brings the colliders in line with the volume's current settings. Existing colliders are reused
// and reconfigured, and without a volume or with collision mode None they are removed instead.
void Frame::GenerateMeshColliders() {
    Volume* volume = ParentVolume.Alive();
    if (!volume || volume->CollisionMode == CollisionMode::None) {
        DestroyMeshColliders();
        return;
    }
    if (engine::Transform* root = ChunksRoot(false))
        for (int n = root->childCount() - 1; n >= 0; --n) {
            engine::GameObject* child = root->GetChild(n)->gameObject();
            auto* mc = child->GetComponent<engine::MeshCollider>();
            if (!mc) mc = child->AddComponent<engine::MeshCollider>();
            mc->SetConvex(volume->CollisionMode == CollisionMode::MeshColliderConvex);
            mc->SetSharedMaterial(volume->PhysicMaterial);
            mc->SetIsTrigger(volume->CollisionTrigger);
            if (auto* chunk = child->GetComponent<Chunk>()) chunk->mc = mc;
        }
    UpdateAllChunks();
}

void Frame::DestroyMeshColliders() {
    engine::Transform* root = ChunksRoot(false);
    if (!root) return;
    for (int n = root->childCount() - 1; n >= 0; --n) {
        engine::GameObject* child = root->GetChild(n)->gameObject();
        if (auto* mc = child->GetComponent<engine::MeshCollider>()) engine::Object::DestroyImmediate(mc);
        // Cleared along with the component so that the chunk does not keep pointing at a destroyed
        // collider.
        if (auto* chunk = child->GetComponent<Chunk>()) chunk->mc = nullptr;
    }
}

MeshRequest Frame::ChunkRequest(int i, int j, int k) const {
    const Volume* volume = ParentVolume.get();
    const TessarakPoint c = ChunkSize();
    MeshRequest r;
    const std::vector<Voxel>& source = EditingVoxels.empty() ? Voxels : EditingVoxels;
    // Whole takes inclusive upper bounds, hence the - 1. The grid points into the vector's storage
    // instead of copying it, so the request is valid only until that vector is reallocated or
    // destroyed.
    r.voxels = VoxelGrid::Whole(source, XSize - 1, YSize - 1, ZSize - 1);
    r.xOffset = i * c.X;
    r.yOffset = j * c.Y;
    r.zOffset = k * c.Z;
    // Trims the last chunk to the frame's edge: with 40 voxels and chunks of 16, index 2 starts at
    // 32 and gets min(16, 8) = 8.
    r.xSize = std::min(c.X, XSize - r.xOffset);
    r.ySize = std::min(c.Y, YSize - r.yOffset);
    r.zSize = std::min(c.Z, ZSize - r.zOffset);
    if (volume) {
        r.voxelSize = volume->VoxelSize;
        r.overlapAmount = volume->OverlapAmount;
        r.selfShadeIntensity = volume->SelfShadingIntensity;
        r.mode = volume->MeshingMode;
    }
    return r;
}

void Frame::MeshAll() {
    Volume* volume = ParentVolume.Alive();
    if (!volume) return;
    for (int i = 0; i < gridSize.X; ++i)
        for (int j = 0; j < gridSize.Y; ++j)
            for (int k = 0; k < gridSize.Z; ++k)
                if (Chunk* chunk = ChunkAt(i, j, k))
                    chunk->GenerateMesh(ChunkRequest(i, j, k), volume->MeshColliderMeshingMode, true);
    UpdateTransformMatrix();
}

void Frame::UpdateAllChunks() {
    if (!ParentVolume || !HasVoxels()) return;
    if (!resolved) {
        // Resolving a missing grid creates it, and creating meshes every chunk once already.
        bool hadGrid = false;
        // Has to be checked before GetChunkReferences, which may itself create chunks and so hide
        // whether there were any to begin with.
        engine::Transform* root = ChunksRoot(false);
        if (root)
            for (int n = 0; n < root->childCount() && !hadGrid; ++n) hadGrid = root->GetChild(n)->gameObject()->GetComponent<Chunk>();
        GetChunkReferences();
        if (!hadGrid) return;
    }
    MeshAll();
}

void Frame::UpdateChunks(bool immediate) {
    Volume* volume = ParentVolume.Alive();
    if (chunksToUpdate.empty() || !volume || !HasVoxels()) return;
    // Must precede the swap: if this creates the chunks, CreateChunks meshes them all and empties
    // the queue, leaving nothing to build a second time.
    ResolveIfNeeded();
    // Chunks queued while this drain runs wait for the next one.
    std::vector<TessarakPoint> queued;
    queued.swap(chunksToUpdate);
    for (const TessarakPoint& p : queued) {
        Chunk* chunk = ChunkAt(p.X, p.Y, p.Z);
        // Skips a queued index that lies outside the current grid or whose chunk is gone.
        if (!chunk) continue;
        chunk->IsUpdated = false;
        chunk->GenerateMesh(ChunkRequest(p.X, p.Y, p.Z), volume->MeshColliderMeshingMode, immediate);
    }
}

void Frame::UpdateAllChunksNextFrame() {
    // The loop bounds come from `gridSize`, so the grid has to be resolved first. A refused grid
    // queues nothing.
    ResolveIfNeeded();
    for (int i = 0; i < gridSize.X; ++i)
        for (int j = 0; j < gridSize.Y; ++j)
            for (int k = 0; k < gridSize.Z; ++k) AddChunkToUpdateList(i, j, k);
}

void Frame::UpdatePivot() {
    // Shifting the root by the negated pivot moves all chunks together and puts the pivot point at
    // the frame's origin: with a pivot of 1.6 on x, the chunk at local 1.6 lands at 0.
    if (engine::Transform* root = ChunksRoot(false))
        root->SetLocalPosition(ParentVolume ? -ParentVolume->Pivot : engine::Vector3::zero());
}

void Frame::UpdateTransformMatrix() { transformMatrix = transform()->worldToLocalMatrix(); }

}  // namespace game
