#pragma once
#include <memory>

#include "engine/scene/Engine.h"

namespace engine {

class PhysicsWorld;
struct PhysicsSettings;

/// The engine system named "physics": one world per scene, stepped once per fixed step, then the
/// trigger and collision callbacks of every world.
class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void FixedStep(float dt) override;
    void SceneUnloading(Scene& scene) override;

    /// The world of a scene, made on first use.
    PhysicsWorld& WorldFor(Scene& scene);
    PhysicsWorld* FindWorld(const Scene& scene) const;
    PhysicsSettings& settings();
    /// The current engine's physics system, or nullptr when none is installed.
    static PhysicsSystem* Current();

private:
    void MoveStrays(PhysicsWorld& from);
    struct Impl;
    std::unique_ptr<Impl> impl;
};

/// Adds the physics system to an engine (once; later calls keep the first).
void InstallPhysics(Engine& engine);

}  // namespace engine
