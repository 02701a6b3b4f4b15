/*
 * Turns one chunk's share of a frame's voxels into a render mesh and a collider mesh. GenerateMesh
 * either builds and uploads within the call or hands a copied block to a worker, whose result
 * waits in buffers until Update uploads it. On the worker route status goes from NoChange through
 * CalculatingMesh to Ready and back, and a request arriving in between is remembered in
 * rebuildAfterUpload. SetMesh, SetColliderMesh and LogErrors read the same buffers, so a result
 * must be uploaded before the next build overwrites it.
 */
#include "game/voxel/Chunk.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/voxel/Frame.h"
#include "game/voxel/Volume.h"

namespace game {

namespace {

/// The chunk and its one-voxel border, copied so a worker never reads the live array.
struct BlockCopy {
    std::vector<Voxel> voxels;
    MeshRequest request;
};

// Clips the chunk plus its border to the grid, with x1, y1 and z1 inclusive. For xOffset 16, xSize
// 16 and ub0 47 it copies x from 15 to 32, 18 cells; with ub0 31 it stops at 31 and copies 17.
BlockCopy CopyBlock(const MeshRequest& r) {
    BlockCopy copy;
    copy.request = r;
    const VoxelGrid& g = r.voxels;
    const int x0 = std::max(r.xOffset - 1, 0), y0 = std::max(r.yOffset - 1, 0), z0 = std::max(r.zOffset - 1, 0);
    const int x1 = std::min(r.xOffset + r.xSize, g.ub0), y1 = std::min(r.yOffset + r.ySize, g.ub1),
              z1 = std::min(r.zOffset + r.zSize, g.ub2);
    // A block that lies beyond the grid would get a negative extent; clamped to 0 it becomes an
    // empty copy.
    const TessarakPoint size(std::max(x1 - x0 + 1, 0), std::max(y1 - y0 + 1, 0), std::max(z1 - z0 + 1, 0));
    copy.voxels.resize(static_cast<std::size_t>(size.X) * size.Y * size.Z);
    std::size_t n = 0;
    // x runs fastest, so n packs the cells without gaps. A cell that Get does not find keeps the
    // default Voxel.
    for (int z = z0; z <= z1; ++z)
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x, ++n)
                if (const Voxel* v = g.Get(x, y, z)) copy.voxels[n] = *v;
    VoxelGrid block = g;
    block.data = copy.voxels.data();
    block.count = copy.voxels.size();
    // The origin stays in grid coordinates, so the request's own offsets still apply to the
    // smaller block.
    block.origin = TessarakPoint(x0, y0, z0);
    block.size = size;
    copy.request.voxels = block;
    return copy;
}

std::vector<uint32_t> ToTriangles(const std::vector<int>& indexes) {
    return std::vector<uint32_t>(indexes.begin(), indexes.end());
}

}  // namespace

Frame* Chunk::OwnerFrame() const {
    engine::Transform* chunks = transform()->parent();
    engine::Transform* frame = chunks ? chunks->parent() : nullptr;
    return frame ? frame->gameObject()->GetComponent<Frame>() : nullptr;
}

Volume* Chunk::OwnerVolume() const {
    engine::Transform* chunks = transform()->parent();
    engine::Transform* frame = chunks ? chunks->parent() : nullptr;
    engine::Transform* volume = frame ? frame->parent() : nullptr;
    return volume ? volume->gameObject()->GetComponent<Volume>() : nullptr;
}

void Chunk::FindParts() {
    if (!mf) mf = gameObject()->GetComponent<engine::MeshFilter>();
    if (!mc) mc = gameObject()->GetComponent<engine::MeshCollider>();
}

// An immediate build with a separate collider mode comes through here twice and so adds 2 to the
// count.
void Chunk::Generate(const MeshRequest& request) {
    ++builds;
    MeshGenerator::Generate(buffers, request);
}

void Chunk::LogErrors() {
    for (const auto& e : buffers.errors) engine::Log::Error(e, this);
    buffers.errors.clear();
}

void Chunk::GenerateMesh(const MeshRequest& request, MeshingMode colliderMode, bool immediate) {
    FindParts();
    if (immediate) {
        // A running worker build is stale now: its result is dropped, this build replaces it.
        job.Cancel();
        job = engine::JobHandle();
        // Back to NoChange, so Update does not wait for the cancelled build. The pending rebuild
        // is dropped as well, because this build already reads the current voxels.
        status = ChunkStatus::NoChange;
        rebuildAfterUpload = false;
        Generate(request);
        LogErrors();
        SetMesh();
        Volume* volume = OwnerVolume();
        bool collision = volume && volume->CollisionMode != CollisionMode::None;
        // SetMesh has already uploaded the display geometry, so buffers may be overwritten with
        // the collider's. When both modes are equal, the display geometry serves for the collider
        // too.
        if (collision && colliderMode != request.mode) {
            MeshRequest collider = request;
            collider.mode = colliderMode;
            Generate(collider);
            LogErrors();
        }
        if (collision) SetColliderMesh();
        return;
    }
    if (status != ChunkStatus::NoChange) {
        // Not dropped: the chunk builds again once the running build is uploaded.
        rebuildAfterUpload = true;
        return;
    }
    status = ChunkStatus::CalculatingMesh;
    // Counted here because the worker calls MeshGenerator directly and bypasses Chunk::Generate.
    ++builds;
    auto input = std::make_shared<BlockCopy>(CopyBlock(request));
    // The copy now lives in shared storage, so the grid is pointed at the vector held there. The
    // worker's capture of input keeps that vector alive while it builds.
    input->request.voxels.data = input->voxels.data();
    job = engine::JobSystem::Current().ScheduleFor(
        jobOwner,
        [input] {
            MeshBuffers out;
            MeshGenerator::Generate(out, input->request);
            return out;
        },
        [this](MeshBuffers& result) {
            if (IsDestroyed()) return;
            buffers = std::move(result);
            status = ChunkStatus::Ready;
        });
}

void Chunk::Update() {
    // Checked before this frame's upload, so the collider takes a mesh one frame after the renderer.
    if (updateColliderNextFrame) UpdateCollider();
    if (status == ChunkStatus::Ready) {
        LogErrors();
        SetMesh();
        // Reset before the chunk is queued again, so that GenerateMesh accepts the rebuild instead
        // of just setting rebuildAfterUpload once more.
        status = ChunkStatus::NoChange;
        if (rebuildAfterUpload) {
            rebuildAfterUpload = false;
            if (Frame* frame = OwnerFrame()) frame->AddChunkToUpdateList(gridIndex.X, gridIndex.Y, gridIndex.Z);
        }
    }
}

void Chunk::OnDestroy() {
    job.Cancel();
    jobOwner.reset();
    // The store releases it at the next scene unload; nothing else holds a chunk's own mesh.
    if (engine::Mesh* own = ownMesh.Alive()) engine::Object::Destroy(own);
}

void Chunk::SetMesh() {
    Volume* volume = OwnerVolume();
    if (!volume) return;
    FindParts();
    engine::MeshFilter* filter = mf.Alive();
    if (!filter) return;
    // True when the collider copies the display mesh one frame later; with
    // GenerateMeshColliderSeparately set, SetColliderMesh fills it from a build of its own.
    const bool followsDisplay = mc && volume->CollisionMode != CollisionMode::None && !volume->GenerateMeshColliderSeparately;
    if (!buffers.Empty()) {
        engine::Mesh* mesh = filter->sharedMesh.Alive();
        if (!mesh || !hasCreatedRuntimeMesh) {
            // The first upload gives the filter a private mesh, made once and reused afterwards,
            // also after the chunk was empty for a while.
            engine::Mesh* own = ownMesh.Alive();
            if (!own) {
                // Starting from a copy keeps later uploads out of the mesh that the filter shared
                // with others.
                own = mesh ? engine::Mesh::Create(*mesh) : engine::Mesh::Create("Chunk");
                ownMesh = own;
            }
            filter->SetMesh(own);
            filter->SetSharedMesh(own);
            mesh = own;
            hasCreatedRuntimeMesh = true;
        }
        mesh->Clear();
        // 16-bit indices reach at most 65,536 vertices, which a large chunk can exceed.
        mesh->SetIndexFormat(engine::IndexFormat::UInt32);
        mesh->SetVertices(buffers.vertices);
        mesh->SetColors(buffers.colors);
        mesh->SetUV(buffers.uvs);
        mesh->SetTriangles(buffers.indexes, 0);
        mesh->RecalculateNormals();
        if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>())
            renderer->SetSharedMaterial(volume->Material.Alive());
        if (followsDisplay) updateColliderNextFrame = true;
        return;
    }
    if (engine::Mesh* mesh = filter->sharedMesh.Alive()) {
        mesh->Clear();
        filter->SetMesh(nullptr);
        filter->SetSharedMesh(nullptr);
    }
    // Sends the next non-empty upload through the branch above, which puts ownMesh back on the
    // filter.
    hasCreatedRuntimeMesh = false;
    if (followsDisplay) mc->ClearMesh();
}

void Chunk::SetColliderMesh() {
    if (!OwnerVolume()) return;
    FindParts();
    engine::MeshCollider* collider = mc.Alive();
    if (!collider) return;
    if (!buffers.Empty()) {
        collider->SetMesh(buffers.vertices, ToTriangles(buffers.indexes));
        hasCreatedRuntimeColMesh = true;
    } else {
        collider->ClearMesh();
    }
}

void Chunk::UpdateCollider() {
    updateColliderNextFrame = false;
    FindParts();
    engine::MeshCollider* collider = mc.Alive();
    engine::MeshFilter* filter = mf.Alive();
    if (!collider) return;
    engine::Mesh* mesh = filter ? filter->sharedMesh.Alive() : nullptr;
    // The chunk may have turned empty since the upload that set the flag; its filter then has no
    // mesh, and the collider must not keep the old shape.
    if (!mesh) {
        collider->ClearMesh();
        return;
    }
    mesh->RecalculateBounds();
    collider->SetMesh(mesh->vertices(), ToTriangles(mesh->GetTriangles(0)));
}

}  // namespace game
