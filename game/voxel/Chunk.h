#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/jobs/JobSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/voxel/MeshGenerator.h"

namespace engine {
class Mesh;
class MeshCollider;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace game {

class Frame;
class Volume;

enum class ChunkStatus { NoChange = 0, CalculatingMesh = 1, Ready = 2 };

/// One chunk of a frame: builds its mesh at once or on a worker, and uploads it on the main thread.
/// A worker build reads a copy of the chunk and its one-voxel border taken at request time and
/// fills buffers of its own; its result reaches the chunk only if the chunk still exists.
class Chunk : public engine::MonoBehaviour {
    VANTREL_TYPE(Chunk, engine::MonoBehaviour)

    /// Set while the chunk sits in its frame's rebuild list.
    bool IsUpdated = false;
    ChunkStatus status = ChunkStatus::NoChange;
    /// The mesh last built (or being uploaded).
    MeshBuffers buffers;
    engine::Ref<engine::MeshFilter> mf;
    engine::Ref<engine::MeshCollider> mc;
    bool hasCreatedRuntimeMesh = false;
    bool hasCreatedRuntimeColMesh = false;
    bool updateColliderNextFrame = false;
    /// An edit arrived while a worker build was running or waiting: rebuild once it is uploaded.
    bool rebuildAfterUpload = false;
    /// The chunk's place in its frame's grid.
    TessarakPoint gridIndex;
    /// Builds started so far (immediate and worker), for tests and tools.
    int builds = 0;

    static void Describe(engine::TypeBuilder<Chunk>&) {}

    void GenerateMesh(const MeshRequest& request, MeshingMode colliderMode, bool immediate);
    /// Runs the request's mesher into `buffers`.
    void Generate(const MeshRequest& request);
    void SetMesh();
    void SetColliderMesh();
    void UpdateCollider();

    /// The frame two levels up, the volume three levels up (nullptr when missing).
    Frame* OwnerFrame() const;
    Volume* OwnerVolume() const;

private:
    void Update() override;
    void OnDestroy() override;
    void FindParts();
    void LogErrors();

    // Worker results are dropped once this token is gone (the chunk destroyed).
    std::shared_ptr<int> jobOwner = std::make_shared<int>(0);
    engine::JobHandle job;
    // The chunk's private mesh, kept while the chunk is empty so the next upload reuses it.
    engine::Ref<engine::Mesh> ownMesh;
};

}  // namespace game
