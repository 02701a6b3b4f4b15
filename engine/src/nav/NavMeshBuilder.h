#pragma once
#include <memory>
#include <string>

#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshSystem.h"
#include "nav/NavMeshData.h"

namespace engine {

/// Runs the Recast pipeline over the input and wraps the result for Detour. Returns nullptr when
/// nothing walkable came out (error stays empty) or the build failed (error says why).
std::shared_ptr<NavMeshData> BuildNavMeshData(const NavMeshBuildInput& input,
                                              const NavMeshBuildSettings& settings, std::string& error);

}  // namespace engine
