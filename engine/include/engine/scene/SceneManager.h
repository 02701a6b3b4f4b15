#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

class Engine;
class Scene;

enum class LoadSceneMode { Single, Additive };

/// A scene load in progress. Progress runs 0..0.9 while loading and jumps to 1 when activated;
/// with allowSceneActivation false it holds at 0.9.
class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    /// Set with isDone when the request was refused or the file was broken; nothing was loaded.
    bool failed = false;
    /// Called once the operation is done.
    Delegate<AsyncOperation*> completed;
};

/// The build list and scene loading. Synchronous loads take effect at the end of the frame.
/// Scene files are assets/scenes/<Name>.json; the build list is assets/scenes/build.json.
class SceneManager {
public:
    static Scene& GetActiveScene();
    /// False (and nothing changes) for a scene that is not loaded or is the persistent one.
    static bool SetActiveScene(Scene& scene);
    static int sceneCountInBuildSettings();
    /// Loaded scenes, not counting the one that holds objects kept across loads.
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);
    /// Build index of a scene name in the build list, -1 when absent.
    static int GetBuildIndexByScenePath(const std::string& nameOrPath);
    static std::string GetSceneNameByBuildIndex(int index);

    /// An unknown name or index logs an error and changes nothing.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Never null: a refused request gives an operation that is done and failed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads at the end of the frame. The last loaded scene cannot be unloaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    /// Loads at once instead of at the end of the frame, for booting and tools. False when the name
    /// is not in the build list or the file is broken (logged); then nothing changed.
    static bool LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Scene names by build index.
    static const std::vector<std::string>& BuildList();

    static Delegate<Scene&, LoadSceneMode> sceneLoaded;
    static Delegate<Scene&> sceneUnloaded;
    static Delegate<Scene&, Scene&> activeSceneChanged;
};

/// Adds the "scenes" system to the engine (its end of frame performs requested loads) and reads the
/// build list. SceneManager installs it on first use when this was not called.
void InstallSceneManagement(Engine& engine);

}  // namespace engine
