#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Prefab;
class Scene;

/// Objects read from a scene file that belong to no scene yet. They are templates until placed:
/// nothing runs on them, and dropping them runs no callback.
class StagedObjects {
public:
    StagedObjects();
    ~StagedObjects();
    StagedObjects(const StagedObjects&) = delete;
    StagedObjects& operator=(const StagedObjects&) = delete;
    StagedObjects(StagedObjects&& other) noexcept;
    StagedObjects& operator=(StagedObjects&& other) noexcept;

    /// In file order.
    std::vector<GameObject*> Objects() const;
    size_t size() const { return owned.size(); }
    bool empty() const { return owned.empty(); }
    void Clear();

private:
    friend class SceneLoader;
    std::vector<std::unique_ptr<GameObject>> owned;
};

/// Reads scene and template files (format in docs/scene-format.md). A file with any problem builds
/// nothing and logs one error naming the file, the object and the field.
class SceneLoader {
public:
    /// Builds the file's objects without placing them in a scene.
    static bool ReadFile(const std::string& path, StagedObjects& out);
    static bool ReadText(std::string_view text, std::string_view source, StagedObjects& out);
    static bool ReadJson(const nlohmann::json& document, std::string_view source, StagedObjects& out);

    /// Moves staged objects into the scene; they are live but not awake yet (Engine::AwakeObjects).
    /// Returns them in file order.
    static std::vector<GameObject*> Place(StagedObjects& staged, Scene& scene);

    /// Reads the file into the scene and wakes its objects (every Awake before any Start).
    static bool LoadFile(const std::string& path, Scene& scene);
    static bool LoadText(std::string_view text, std::string_view source, Scene& scene);

    /// Builds a template tree into an empty prefab: the file's one parentless object becomes its root.
    static bool ReadPrefab(const nlohmann::json& document, std::string_view source, Prefab& prefab);

private:
    static void MakeLive(GameObject& object);
};

}  // namespace engine
