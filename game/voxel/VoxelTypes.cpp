/*
 * Enters the voxel components in the engine's type registry, one Register call per class, all from
 * a single function that takes the registry from its caller.
 */
#include "game/voxel/VoxelTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/voxel/BasicAnimator.h"
#include "game/voxel/Chunk.h"
#include "game/voxel/CollisionDetector.h"
#include "game/voxel/Constructor.h"
#include "game/voxel/Destructor.h"
#include "game/voxel/DestructorDelay.h"
#include "game/voxel/Exploder.h"
#include "game/voxel/Frame.h"
#include "game/voxel/ModelImport.h"
#include "game/voxel/MultiPartVolume.h"
#include "game/voxel/RandomDeformer.h"
#include "game/voxel/Volume.h"
#include "game/voxel/VoxelParticleSystem.h"

namespace game {

// A new voxel component needs both its header above and a line here. The registry is passed by
// reference and is not kept.
void RegisterVoxelTypes(engine::TypeRegistry& registry) {
    registry.Register<Volume>();
    registry.Register<Frame>();
    registry.Register<Chunk>();
    registry.Register<ModelImport>();
    registry.Register<Exploder>();
    registry.Register<VoxelParticleSystem>();
    registry.Register<CollisionDetector>();
    registry.Register<BasicAnimator>();
    registry.Register<Constructor>();
    registry.Register<Destructor>();
    registry.Register<RandomDeformer>();
    registry.Register<MultiPartVolume>();
    registry.Register<DestructorDelay>();
    // This class has no header of its own name above; its declaration comes in through one of the
    // other includes.
    registry.Register<ConstructorDelay>();
}

}  // namespace game
