/*
 * Keeps a navigation mesh and a list of triangle sources per scene, and steps the registered
 * agents after each update. Build gathers geometry from components and sources, passes it to
 * BuildNavMeshData and swaps the result in. Agents hold shared pointers to meshes, so whenever a
 * mesh is replaced, cleared or unloaded, those still on it are detached. Agents are listed by raw
 * pointer and have to be removed before they die.
 */
#include "engine/nav/NavMeshSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "nav/NavAgentState.h"
#include "nav/NavMeshBuilder.h"

namespace engine {

struct NavMeshSystem::Impl {
    struct Source {
        int id;
        NavMeshTriangleSource fn;
    };
    struct SceneNav {
        const Scene* scene = nullptr;
        std::shared_ptr<NavMeshData> data;
        std::vector<Source> sources;
    };
    // A vector, not a map: scene order decides ties between meshes, and it must not vary by run.
    std::vector<SceneNav> scenes;
    std::vector<NavMeshAgent*> agents;
    // Starts at 1 because AddSource returns 0 for failure. The counter is shared by all scenes, so
    // ids do not repeat between them.
    int nextSourceId = 1;

    SceneNav* Find(const Scene& scene) {
        for (auto& s : scenes)
            if (s.scene == &scene) return &s;
        return nullptr;
    }
    // Adds an entry on first use. The reference lasts only until the vector next grows or loses an
    // entry.
    SceneNav& Get(const Scene& scene) {
        if (SceneNav* s = Find(scene)) return *s;
        scenes.push_back(SceneNav{&scene, nullptr, {}});
        return scenes.back();
    }
};

NavMeshSystem::NavMeshSystem() : impl(std::make_unique<Impl>()) {}

// Agents can outlive the system, so they are told to drop their link to it.
NavMeshSystem::~NavMeshSystem() {
    for (NavMeshAgent* a : impl->agents) a->ForgetSystem();
}

// The cast also gives null when a system of another type is registered under this name.
NavMeshSystem* NavMeshSystem::Find() {
    if (!Engine::HasCurrent()) return nullptr;
    return dynamic_cast<NavMeshSystem*>(Engine::Current().FindSystem(Name));
}

// Returns whether the scene has a mesh afterwards, so false covers both an empty level and a
// failed build; only the latter logs an error.
bool NavMeshSystem::Build(Scene& scene) {
    NavMeshBuildInput input;
    for (GameObject* g : scene.AllObjects()) {
        if (!g->activeInHierarchy()) continue;
        for (auto& c : g->Components()) {
            if (c->IsDestroyed()) continue;
            // Matching on the interface lets any component type contribute geometry.
            if (auto* source = dynamic_cast<const NavMeshSource*>(c.get()))
                source->CollectNavMeshGeometry(input);
        }
    }
    Impl::SceneNav& nav = impl->Get(scene);
    for (auto& source : nav.sources) {
        std::vector<Vector3> verts;
        std::vector<int> tris;
        // A source that throws is logged and left out, and the remaining sources still take part.
        try {
            source.fn(verts, tris);
        } catch (const std::exception& e) {
            Log::Error("Navigation source " + std::to_string(source.id) + " of scene \"" + scene.name() +
                       "\" failed: " + e.what());
            continue;
        }
        if (!input.AddTriangles(verts, tris))
            Log::Error("Navigation source " + std::to_string(source.id) + " of scene \"" + scene.name() +
                       "\" gave malformed triangles (indices out of range or not in triples); skipped");
    }

    std::string error;
    std::shared_ptr<NavMeshData> data = BuildNavMeshData(input, settings, error);
    if (!error.empty()) Log::Error("Scene \"" + scene.name() + "\": " + error);
    if (data) data->scene = &scene;
    // The old mesh goes even when the new build gave nothing, so the scene never keeps outdated
    // navigation. Holding it in old lets the loop below recognise the agents that used it.
    std::shared_ptr<NavMeshData> old = std::move(nav.data);
    nav.data = std::move(data);
    // Agents on the old mesh look for the new one at their next update.
    if (old)
        for (NavMeshAgent* a : impl->agents)
            if (a->state->mesh == old) a->DetachFromMesh();
    return nav.data != nullptr;
}

bool NavMeshSystem::HasNavMesh(const Scene& scene) const {
    Impl::SceneNav* nav = impl->Find(scene);
    return nav && nav->data;
}

int NavMeshSystem::PolygonCount(const Scene& scene) const {
    Impl::SceneNav* nav = impl->Find(scene);
    return nav && nav->data ? nav->data->polygonCount : 0;
}

// Sources stay registered, so a later Build can use them again.
void NavMeshSystem::Clear(Scene& scene) {
    Impl::SceneNav* nav = impl->Find(scene);
    if (!nav || !nav->data) return;
    for (NavMeshAgent* a : impl->agents)
        if (a->state->mesh == nav->data) a->DetachFromMesh();
    nav->data.reset();
}

int NavMeshSystem::AddSource(Scene& scene, NavMeshTriangleSource source) {
    if (!source) {
        Log::Error("NavMeshGeometry::AddSource: empty source for scene \"" + scene.name() + "\"");
        return 0;
    }
    // The id is taken only after the empty check, so refused calls use none up.
    int id = impl->nextSourceId++;
    impl->Get(scene).sources.push_back({id, std::move(source)});
    return id;
}

// Unknown ids are ignored. Triangles the source already gave stay in the current mesh until the
// next Build.
void NavMeshSystem::RemoveSource(Scene& scene, int id) {
    if (Impl::SceneNav* nav = impl->Find(scene))
        std::erase_if(nav->sources, [id](const Impl::Source& s) { return s.id == id; });
}

// Ignoring a repeated add keeps an agent from being simulated twice per update.
void NavMeshSystem::AddAgent(NavMeshAgent* agent) {
    if (std::find(impl->agents.begin(), impl->agents.end(), agent) == impl->agents.end())
        impl->agents.push_back(agent);
}

void NavMeshSystem::RemoveAgent(NavMeshAgent* agent) { std::erase(impl->agents, agent); }

// The active scene's mesh comes first and the others follow in list order, so a caller trying them
// in turn prefers the active scene. The shared pointers keep the meshes alive while the list is
// held.
std::vector<std::shared_ptr<NavMeshData>> NavMeshSystem::Meshes() const {
    std::vector<std::shared_ptr<NavMeshData>> out;
    const Scene* active = Engine::HasCurrent() ? &Engine::Current().ActiveScene() : nullptr;
    for (auto& s : impl->scenes)
        if (s.data && s.scene == active) out.push_back(s.data);
    for (auto& s : impl->scenes)
        if (s.data && s.scene != active) out.push_back(s.data);
    return out;
}

void NavMeshSystem::AfterUpdate(float dt) {
    // Agents do not call back into game code, but a snapshot keeps the loop safe regardless.
    std::vector<Ref<NavMeshAgent>> batch(impl->agents.begin(), impl->agents.end());
    // Alive skips agents destroyed earlier in the loop. Disabled agents may stay registered but
    // are not moved.
    for (auto& ref : batch)
        if (NavMeshAgent* a = ref.Alive())
            if (a->IsActiveAndEnabled()) a->Simulate(dt);
}

void NavMeshSystem::SceneUnloading(Scene& scene) {
    Impl::SceneNav* nav = impl->Find(scene);
    if (!nav) return;
    if (nav->data)
        for (NavMeshAgent* a : impl->agents)
            if (a->state->mesh == nav->data) a->DetachFromMesh();
    // Unlike Clear, this drops the sources too. Entries are keyed by address, so one left behind
    // could be taken for a later scene at the same address.
    std::erase_if(impl->scenes, [&](const Impl::SceneNav& s) { return s.scene == &scene; });
}

// Calling this again is harmless: an installed system is kept with its meshes and agents.
void InstallNavigation(Engine& engine) {
    if (dynamic_cast<NavMeshSystem*>(engine.FindSystem(NavMeshSystem::Name))) return;
    engine.AddSystem(NavMeshSystem::Name, std::make_unique<NavMeshSystem>());
}

void RegisterNavigationTypes(TypeRegistry& registry) {
    registry.Register<NavMeshAgent>();
    registry.Register<NavMeshSurface>();
}

}  // namespace engine
