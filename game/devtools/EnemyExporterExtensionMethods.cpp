/*
 * Helps with capturing objects by naming components, picking an object's main renderer and
 * comparing text loosely. TypeName is the source of the names GetComponentNames lists, and both
 * material methods go through FindPrimaryRenderer, so reading and writing use the same choice of
 * renderer.
 */
#include "game/devtools/EnemyExporterExtensionMethods.h"

#include <cctype>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

// A component that is not alive yields an empty name instead of being dereferenced.
std::string EnemyExporterExtensionMethods::TypeName(const engine::Component* component) {
    if (!engine::Object::IsAlive(component)) return {};
    std::string name = component->GetType().EngineName();
    if (std::string_view(name).starts_with(kEngineNamespacePrefix))
        name.erase(0, kEngineNamespacePrefixLength);
    return name;
}

std::vector<std::string> EnemyExporterExtensionMethods::GetComponentNames(const engine::GameObject& object) {
    std::vector<std::string> names;
    for (const auto& c : object.Components())
        if (!c->IsDestroyed()) names.push_back(TypeName(c.get()));
    return names;
}

// The base-class lookup comes last because it would accept either specific kind; placed first, it
// could return another renderer ahead of a skinned mesh.
engine::Renderer* EnemyExporterExtensionMethods::FindPrimaryRenderer(const engine::GameObject& object) {
    if (auto* skinned = object.GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) return skinned;
    if (auto* mesh = object.GetComponentInChildren<engine::MeshRenderer>(true)) return mesh;
    return object.GetComponentInChildren<engine::Renderer>(true);
}

engine::Material* EnemyExporterExtensionMethods::FindPrimaryMaterial(const engine::GameObject& object) {
    engine::Renderer* renderer = FindPrimaryRenderer(object);
    return renderer ? renderer->sharedMaterial() : nullptr;
}

void EnemyExporterExtensionMethods::SetPrimaryMaterial(const engine::GameObject& object,
                                                       engine::Material* material) {
    engine::Renderer* renderer = FindPrimaryRenderer(object);
    // A null material is ignored, so this cannot be used to clear one.
    if (renderer && material) renderer->SetSharedMaterial(material);
}

// Entries come in key order and each ends in "; ", the last included: a=1 and b=2 give "a => 1; b
// => 2; ".
std::string EnemyExporterExtensionMethods::KeyValueString(const std::map<std::string, std::string>& entries) {
    std::string out;
    for (const auto& [key, value] : entries) out += key + " => " + value + "; ";
    return out;
}

// The cast is needed because std::isspace is undefined for negative char values.
std::string EnemyExporterExtensionMethods::RemoveWhitespace(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

bool EnemyExporterExtensionMethods::EqualsAfterRemovingWhitespace(std::string_view text,
                                                                  std::string_view compareTo) {
    return RemoveWhitespace(text) == RemoveWhitespace(compareTo);
}

}  // namespace game
