#pragma once
#include <memory>
#include <vector>

#include "engine/nav/NavMeshGeometry.h"
#include "engine/scene/Engine.h"

namespace engine {

class NavMeshAgent;
class Scene;
class TypeRegistry;
struct NavMeshData;

/// The single agent type every mesh is built for.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    /// Highest step an agent walks up, m.
    float agentClimb = 0.4f;
    /// Steepest walkable slope, degrees.
    float agentSlope = 45.0f;
    /// Horizontal voxel size, m. Large levels get a coarser grid (logged) so a side stays within
    /// maxGridCells.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    int maxGridCells = 2048;
    /// Islands smaller than this (m²) are dropped.
    float minRegionArea = 1.0f;
};

/// One navigation mesh per scene, built from the scene's static geometry by Build (the scene loader
/// calls it after a load), and the agents that walk on them.
class NavMeshSystem : public EngineSystem {
public:
    static constexpr const char* Name = "navigation";

    NavMeshSystem();
    ~NavMeshSystem() override;

    /// The current engine's system, or nullptr.
    static NavMeshSystem* Find();

    NavMeshBuildSettings settings;

    /// (Re)builds the scene's mesh from its NavMeshSource components on active objects and the
    /// registered triangle sources. False (no mesh) when there is nothing walkable; build failures are
    /// logged.
    bool Build(Scene& scene);
    bool HasNavMesh(const Scene& scene) const;
    /// Polygon count of the scene's mesh (0 without one), for tools and tests.
    int PolygonCount(const Scene& scene) const;
    void Clear(Scene& scene);

    int AddSource(Scene& scene, NavMeshTriangleSource source);
    void RemoveSource(Scene& scene, int id);

    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);

    /// Meshes of the loaded scenes, the active scene's first.
    std::vector<std::shared_ptr<NavMeshData>> Meshes() const;

    void AfterUpdate(float dt) override;
    void SceneUnloading(Scene& scene) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

/// Adds the navigation system to the engine.
void InstallNavigation(Engine& engine);
void RegisterNavigationTypes(TypeRegistry& registry);

}  // namespace engine
