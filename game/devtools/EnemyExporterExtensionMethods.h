#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Material;
class Object;
class Renderer;
}  // namespace engine

namespace game {

/// Helpers of the level exporter: type names as snapshots record them, and an object's primary
/// renderer and material.
class EnemyExporterExtensionMethods {
public:
    /// The engine's namespace as a full type name would start with it; the engine's type names
    /// come without it, so it is removed only where a name carries it.
    static constexpr std::string_view kEngineNamespacePrefix = "engine.";
    static constexpr std::size_t kEngineNamespacePrefixLength = kEngineNamespacePrefix.size();

    /// Empty for a missing component; the navigation agent reports as "AI.NavMeshAgent".
    static std::string TypeName(const engine::Component* component);
    static std::vector<std::string> GetComponentNames(const engine::GameObject& object);
    /// The first skinned-mesh renderer in the object or below it, else the first mesh renderer,
    /// else the first renderer of any kind.
    static engine::Renderer* FindPrimaryRenderer(const engine::GameObject& object);
    static engine::Material* FindPrimaryMaterial(const engine::GameObject& object);
    /// Nothing without a renderer or a material.
    static void SetPrimaryMaterial(const engine::GameObject& object, engine::Material* material);

    static std::string KeyValueString(const std::map<std::string, std::string>& entries);
    template <typename K, typename V>
    static bool ContentEquals(const std::map<K, V>* d1, const std::map<K, V>* d2) {
        if (!d1 || !d2 || d1->size() != d2->size()) return false;
        for (const auto& [key, value] : *d1) {
            auto it = d2->find(key);
            if (it == d2->end() || !(it->second == value)) return false;
        }
        return true;
    }
    /// The text without any whitespace.
    static std::string RemoveWhitespace(std::string_view text);
    static bool EqualsAfterRemovingWhitespace(std::string_view text, std::string_view compareTo);
};

}  // namespace game
