#pragma once
// Rig of the level-exporter tests: objects with exact component chains, built without waking them,
// and template objects that never run.
#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyRig.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/devtools/EnemyExporterExtensionMethods.h"
#include "game/devtools/GameObjectProxy.h"
#include "game/devtools/ProxyRegistry.h"

namespace testing_support {

class DevtoolsFixture : public EnemyFixture {
protected:
    /// An inactive scene object with the components named (after its transform), in order. Names
    /// are registry names ("AI.NavMeshAgent" finds the agent).
    engine::GameObject* Chain(const std::string& name, const std::vector<std::string>& components) {
        engine::GameObject* g = Make(name);
        g->SetActive(false);
        for (const auto& c : components) EXPECT_NE(g->AddComponentByName(c), nullptr) << c;
        return g;
    }
    /// A template object (outside every scene, never run) with that chain.
    engine::GameObject* Template(const std::string& name, const std::vector<std::string>& components) {
        templates.push_back(std::make_unique<engine::Prefab>(name));
        engine::GameObject* g = templates.back()->CreateObject(name);
        for (const auto& c : components) EXPECT_NE(g->AddComponentByName(c), nullptr) << c;
        return g;
    }
    /// A snapshot entry by the registry's default proxy of that component name.
    static std::unique_ptr<game::ComponentProxy> Proxy(const std::string& component) {
        return game::ProxyRegistry::Create(component + "Proxy");
    }
    template <typename P>
    static P* At(game::GameObjectProxy& g, std::size_t i) {
        return i < g.components.size() ? dynamic_cast<P*>(g.components[i].proxy.get()) : nullptr;
    }

    std::vector<std::unique_ptr<engine::Prefab>> templates;
};

}  // namespace testing_support
