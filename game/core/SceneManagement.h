#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneManager.h"

namespace engine {
class Scene;
}

namespace game {

/// Scene-name rules and one-line scene loads. A mission level is "Level" plus one digit (levels 1
/// to 6) or "LevelExt-" plus one digit (levels 7 to 12); the number is always read from one
/// character.
class SceneManagement {
public:
    static std::string Name();
    static int Index();
    static engine::Scene& Active();

    static bool IsLevel() { return IsLevelName(Name()); }
    /// -1 when the active scene is not a level.
    static int LevelIndex() { return LevelIndexOf(Name()); }
    static bool IsTutorial() { return Name() == "Tutorial"; }
    /// Build index of the loaded scene named "Menu", -1 while it is not loaded.
    static int MenuIndex();
    static int Count();
    static int SceneCountInBuildSettings() { return Count(); }

    /// Six or more characters, and "LevelExt" in it or a digit as the sixth character.
    static bool IsLevelName(std::string_view name);
    /// The digit after "LevelExt-" plus 6, else the sixth character's digit; -1 when the name is
    /// not a level or has no digit where the number belongs.
    static int LevelIndexOf(std::string_view name);

    static void Load(int sceneBuildIndex, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    static void Load(const std::string& sceneName,
                     engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    static std::shared_ptr<engine::AsyncOperation> LoadAsync(
        int sceneBuildIndex, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    static std::shared_ptr<engine::AsyncOperation> LoadAsync(
        const std::string& sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
};

}  // namespace game
