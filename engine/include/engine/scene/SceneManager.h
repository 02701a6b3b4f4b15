#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

/// A scene load in progress. Progress runs 0..0.9 while loading and jumps to 1 when activated;
/// with allowSceneActivation false it holds at 0.9.
class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    /// Called once the operation is done.
    Delegate<AsyncOperation*> completed;
};

/// The build list and scene loading. Synchronous loads take effect at the end of the frame.
class SceneManager {
public:
    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static int sceneCountInBuildSettings();
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);
    /// Build index of a scene name in the build list, -1 when absent.
    static int GetBuildIndexByScenePath(const std::string& nameOrPath);
    static std::string GetSceneNameByBuildIndex(int index);

    /// An unknown name or index logs an error and changes nothing.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Delegate<Scene&, LoadSceneMode> sceneLoaded;
    static Delegate<Scene&> sceneUnloaded;
    static Delegate<Scene&, Scene&> activeSceneChanged;
};

}  // namespace engine
