#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the voxel-model components.
void RegisterVoxelTypes(engine::TypeRegistry& registry);

}  // namespace game
