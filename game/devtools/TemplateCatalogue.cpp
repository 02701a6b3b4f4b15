#include "game/devtools/TemplateCatalogue.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/devtools/EnemyExporterExtensionMethods.h"

namespace game {

namespace {
std::string WithoutCloneSuffix(std::string name) {
    constexpr std::string_view kClone = "(Clone)";
    while (std::string_view(name).ends_with(kClone)) name.resize(name.size() - kClone.size());
    return name;
}
}  // namespace

TemplateCatalogue::TemplateCatalogue() : previous(IPrefabCatalogue::Current()) {
    IPrefabCatalogue::SetCurrent(this);
}

TemplateCatalogue::~TemplateCatalogue() {
    if (IPrefabCatalogue::Current() == this) IPrefabCatalogue::SetCurrent(previous);
}

void TemplateCatalogue::AddTemplate(const std::string& guid, const std::string& assetPath,
                                    engine::GameObject* root) {
    if (root) templates.push_back({guid, assetPath, root});
}

void TemplateCatalogue::AddAsset(const std::string& guid, engine::Object* asset) {
    if (asset) assets.push_back({guid, asset});
}

PrefabDetails TemplateCatalogue::DetailsFor(const engine::GameObject& object) const {
    auto details = [](const Template& t) { return PrefabDetails{true, t.guid, t.assetPath}; };
    std::string name = WithoutCloneSuffix(object.name);
    for (const Template& t : templates)
        if (engine::Object::IsAlive(t.root) && t.root->name == name) return details(t);
    auto chain = EnemyExporterExtensionMethods::GetComponentNames(object);
    for (const Template& t : templates)
        if (engine::Object::IsAlive(t.root) &&
            EnemyExporterExtensionMethods::GetComponentNames(*t.root) == chain)
            return details(t);
    return {};
}

engine::GameObject* TemplateCatalogue::FindTemplate(const PrefabDetails& details) const {
    if (!details.hasPrefab) return nullptr;
    for (const Template& t : templates)
        if (t.guid == details.guid && engine::Object::IsAlive(t.root)) return t.root;
    return nullptr;
}

std::string TemplateCatalogue::AssetIdentity(const engine::Object& asset) const {
    const engine::Object* object = &asset;
    // A transform stands for its object (dead replacements are named by their transform).
    if (auto* transform = dynamic_cast<const engine::Transform*>(object)) object = transform->gameObject();
    for (const Asset& a : assets)
        if (a.asset == object) return a.guid;
    for (const Template& t : templates)
        if (t.root == object) return t.guid;
    return {};
}

engine::Object* TemplateCatalogue::FindAsset(const std::string& guid) const {
    for (const Asset& a : assets)
        if (a.guid == guid && engine::Object::IsAlive(a.asset)) return a.asset;
    for (const Template& t : templates)
        if (t.guid == guid && engine::Object::IsAlive(t.root)) return t.root;
    return nullptr;
}

}  // namespace game
