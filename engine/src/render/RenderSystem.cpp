/*
 * Keeps the rendering state of one engine: its cameras, its trails and its render settings.
 * Cameras register in an ordered list that Cameras() filters for live and enabled ones at each
 * call, while Render() samples the trails with the clock's delta time. The static RenderSettings
 * accessors go through RenderSystem::Current(), so they act on the system that InstallRender added
 * to the current engine. RegisterRenderTypes makes the types known to reflection and connects the
 * asset loaders to the AssetStore.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace detail {
// Declared here so that RegisterRenderTypes can pass these functions to the AssetStore.
Object* LoadTexture2D(const std::string& name);
Object* LoadSprite(const std::string& name);
Object* LoadMaterial(const std::string& name);
Object* LoadMesh(const std::string& name);
}  // namespace detail

void RegisterParticleTypes(TypeRegistry& registry);

RenderSystem& RenderSystem::Current() { return Engine::CurrentSystem<RenderSystem>(Name); }

// A second call for the same engine keeps the existing system with its cameras, trails and
// settings.
void InstallRender(Engine& engine) {
    if (!engine.FindSystem(RenderSystem::Name))
        engine.AddSystem(RenderSystem::Name, std::make_unique<RenderSystem>());
}

void RenderSystem::AddCamera(Camera* camera) {
    for (auto& c : cameras)
        if (c.get() == camera) return;
    // Creation order stands in for scene order: the loader creates objects in file order.
    auto at = std::find_if(cameras.begin(), cameras.end(), [&](const Ref<Camera>& c) {
        // Finds the first camera with a higher ID to insert before: with 10 and 30 listed, 20 goes
        // between them. If none is higher the result is end() and the camera is appended. Entries
        // whose get() is null are passed over, as they have no ID to compare.
        return c.get() && c->gameObject()->GetInstanceID() > camera->gameObject()->GetInstanceID();
    });
    cameras.insert(at, Ref<Camera>(camera));
}

void RenderSystem::RemoveCamera(Camera* camera) {
    // Entries whose get() is null are swept out in the same pass.
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(),
                                 [&](const Ref<Camera>& c) { return !c.get() || c.get() == camera; }),
                  cameras.end());
}

// Keeps the list's order. The raw pointers are a snapshot, so ask again rather than store them.
std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> out;
    for (auto& c : cameras)
        if (Camera* cam = c.Alive(); cam && cam->IsActiveAndEnabled()) out.push_back(cam);
    return out;
}

// Adding a listed trail again changes nothing. Trails stay in the order they were added, without
// the sorting that cameras get.
void RenderSystem::AddTrail(TrailRenderer* trail) {
    for (auto& t : trails)
        if (t.get() == trail) return;
    trails.emplace_back(trail);
}

void RenderSystem::RemoveTrail(TrailRenderer* trail) {
    trails.erase(std::remove_if(trails.begin(), trails.end(),
                                [&](const Ref<TrailRenderer>& t) { return !t.get() || t.get() == trail; }),
                 trails.end());
}

void RenderSystem::Render() {
    float dt = Engine::Current().clock().deltaTime;
    // Sampling may destroy an object (autodestruct): walk a snapshot.
    std::vector<Ref<TrailRenderer>> snapshot = trails;
    // Alive() is asked for each trail in turn, because an earlier Sample in this loop may have
    // destroyed a later one.
    for (auto& t : snapshot)
        if (TrailRenderer* trail = t.Alive(); trail && trail->IsActiveAndEnabled()) trail->Sample(dt);
}

// Render settings live in the current engine's render system, so each engine (and test) starts
// from the defaults.
namespace {
// Looked up at each call and returned by reference, so the setters below write straight into the
// current engine's state.
RenderSettings::State& Settings() { return RenderSystem::Current().settings; }
}  // namespace

bool RenderSettings::fog() { return Settings().fog; }
void RenderSettings::SetFog(bool on) { Settings().fog = on; }
Color RenderSettings::fogColor() { return Settings().fogColor; }
void RenderSettings::SetFogColor(const Color& c) { Settings().fogColor = c; }
FogMode RenderSettings::fogMode() { return Settings().fogMode; }
void RenderSettings::SetFogMode(FogMode m) { Settings().fogMode = m; }
float RenderSettings::fogDensity() { return Settings().fogDensity; }
void RenderSettings::SetFogDensity(float d) {
    // The negated test also refuses NaN, for which every ordered comparison is false; `d < 0`
    // would let it through. The old density stays in place.
    if (!(d >= 0.0f)) {
        Log::Error("RenderSettings.fogDensity cannot be negative");
        return;
    }
    Settings().fogDensity = d;
}
float RenderSettings::fogStartDistance() { return Settings().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float d) { Settings().fogStartDistance = d; }
float RenderSettings::fogEndDistance() { return Settings().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float d) { Settings().fogEndDistance = d; }
Color RenderSettings::ambientLight() { return Settings().ambientLight; }
void RenderSettings::SetAmbientLight(const Color& c) { Settings().ambientLight = c; }
AmbientMode RenderSettings::ambientMode() { return Settings().ambientMode; }
void RenderSettings::SetAmbientMode(AmbientMode m) { Settings().ambientMode = m; }
float RenderSettings::ambientIntensity() { return Settings().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float i) { Settings().ambientIntensity = i; }
// A live view, not a snapshot: later setter calls show through the reference. Copy the State to
// put it back later with Set.
const RenderSettings::State& RenderSettings::Get() { return Settings(); }
void RenderSettings::Set(const State& s) { Settings() = s; }
void RenderSettings::Reset() { Settings() = State(); }

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Register<Texture>();
    registry.Register<Texture2D>();
    registry.Register<Sprite>();
    registry.Register<Material>();
    registry.Register<Mesh>();
    registry.Register<Camera>();
    registry.Register<Light>();
    registry.Register<Renderer>();
    registry.Register<MeshRenderer>();
    registry.Register<SkinnedMeshRenderer>();
    registry.Register<SpriteRenderer>();
    registry.Register<LineRenderer>();
    registry.Register<TrailRenderer>();
    registry.Register<MeshFilter>();
    AssetStore::RegisterLoader(Texture2D::StaticType(), detail::LoadTexture2D);
    AssetStore::RegisterLoader(Sprite::StaticType(), detail::LoadSprite);
    AssetStore::RegisterLoader(Material::StaticType(), detail::LoadMaterial);
    // Also serves the primitives, since PrimitiveMeshes::Get loads them by name through the
    // AssetStore and LoadMesh tries those names first.
    AssetStore::RegisterLoader(Mesh::StaticType(), detail::LoadMesh);
    RegisterParticleTypes(registry);
}

}  // namespace engine
