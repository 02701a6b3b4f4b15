#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Engine.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class TypeRegistry;
class World2D;

/// One Box2D world per scene, stepped once per fixed step. Before a step, moved transforms and
/// changed colliders are pushed into the world; after it, bodies write their x, y and z rotation
/// back and trigger callbacks are delivered.
class Physics2DSystem : public EngineSystem {
public:
    static constexpr const char* Name = "physics2d";

    Physics2DSystem();
    ~Physics2DSystem() override;

    /// The current engine's system, or nullptr.
    static Physics2DSystem* Find();

    Vector2 gravity{0.0f, -9.81f};

    void FixedStep(float dt) override;
    void SceneUnloading(Scene& scene) override;

    void AddBody(Rigidbody2D* body);
    /// hierarchyAlive is false from destructors, when the object around the body is being torn down.
    void RemoveBody(Rigidbody2D* body, bool hierarchyAlive = true);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    /// Brings the worlds up to date with the scene (also done before every step and query).
    void Sync();
    std::vector<Collider2D*> OverlapPoint(const Vector2& point, int layerMask, bool firstOnly);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

void InstallPhysics2D(Engine& engine);
void RegisterPhysics2DTypes(TypeRegistry& registry);

}  // namespace engine
