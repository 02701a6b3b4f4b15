/*
 * Holds the two lists that make the engine's modules known at start-up: one registers component
 * types with a TypeRegistry, the other installs the systems into an Engine. Apart from GameObject
 * and Transform, which are registered directly, the work is left to one function per module. Calls
 * run in the order written, and neither list keeps state of its own.
 */
#include "engine/EngineSetup.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/imgui/GUISystem.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Register<GameObject>();
    registry.Register<Transform>();
    RegisterPhysicsTypes(registry);
    RegisterPhysics2DTypes(registry);
    RegisterNavigationTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterAudioTypes(registry);
    RegisterParticleTypes(registry);
    RegisterRenderTypes(registry);
    RegisterUITypes(registry);
    RegisterGUITypes(registry);
    RegisterVideoTypes(registry);
}

// A new module with both a system and types needs a line here and one in RegisterEngineTypes.
void InstallEngineSystems(Engine& engine) {
    InstallInputAndUI(engine);
    InstallSceneManagement(engine);
    InstallPhysics(engine);
    InstallPhysics2D(engine);
    InstallNavigation(engine);
    InstallAnimation(engine);
    InstallAudio(engine);
    InstallParticles(engine);
    InstallRender(engine);
    InstallGUI(engine);
    InstallVideo(engine);
}

}  // namespace engine
