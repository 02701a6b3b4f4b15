#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"

namespace engine {

class Camera;
class TrailRenderer;
class TypeRegistry;

/// Render state of one engine: the enabled cameras in scene order, trails, fog and ambient light.
/// Headless it draws nothing; a window backend draws from here later.
class RenderSystem : public EngineSystem {
public:
    static constexpr const char* Name = "render";

    /// The current engine's system, added on first use.
    static RenderSystem& Current();

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    /// Enabled cameras on active objects, in creation order.
    std::vector<Camera*> Cameras() const;

    void AddTrail(TrailRenderer* trail);
    void RemoveTrail(TrailRenderer* trail);

    RenderSettings::State settings;

    /// Trails take their points here, after LateUpdate.
    void Render() override;

private:
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<TrailRenderer>> trails;
};

/// Adds the render system to the engine (it is also added on first use).
void InstallRender(Engine& engine);
/// Registers cameras, lights, renderers, mesh filters and the particle types.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
