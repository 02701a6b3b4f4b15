/*
 * Wraps the engine's scene manager and derives level numbers from scene names. IsLevelName is the
 * gate for LevelIndexOf, and both look at fixed character positions instead of parsing a whole
 * number. The load calls pass straight through to the engine.
 */
#include "game/core/SceneManagement.h"

#include "engine/scene/Scene.h"

namespace game {

namespace {
constexpr size_t kDigitIndex = 5;     // "Level" + digit
constexpr size_t kExtDigitIndex = 9;  // "LevelExt-" + digit

// Gives -1 for an index past the end as well as for a non-digit, so callers need no length test of
// their own.
int DigitAt(std::string_view name, size_t index) {
    if (index >= name.size()) return -1;
    char c = name[index];
    return c >= '0' && c <= '9' ? c - '0' : -1;
}
}  // namespace

std::string SceneManagement::Name() { return engine::SceneManager::GetActiveScene().name(); }

int SceneManagement::Index() { return engine::SceneManager::GetActiveScene().buildIndex(); }

engine::Scene& SceneManagement::Active() { return engine::SceneManager::GetActiveScene(); }

bool SceneManagement::IsLevelName(std::string_view name) {
    if (name.size() < 6) return false;
    // Tested before the digit because "LevelExt-1" has 'E' at index 5, which the digit rule would
    // reject.
    if (name.find("LevelExt") != std::string_view::npos) return true;
    return DigitAt(name, kDigitIndex) >= 0;
}

int SceneManagement::LevelIndexOf(std::string_view name) {
    if (!IsLevelName(name)) return -1;
    if (name.find("LevelExt") != std::string_view::npos) {
        // For "LevelExt-3" index 9 holds '3', which gives 9; a bare "LevelExt" passes as a level
        // name but gives -1 here.
        int digit = DigitAt(name, kExtDigitIndex);
        return digit < 0 ? -1 : digit + 6;
    }
    // "Level4" gives 4, and "Level12" gives 1.
    return DigitAt(name, kDigitIndex);
}

int SceneManagement::MenuIndex() {
    engine::Scene* menu = engine::SceneManager::GetSceneByName("Menu");
    return menu ? menu->buildIndex() : -1;
}

int SceneManagement::Count() { return engine::SceneManager::sceneCountInBuildSettings(); }

void SceneManagement::Load(int sceneBuildIndex, engine::LoadSceneMode mode) {
    engine::SceneManager::LoadScene(sceneBuildIndex, mode);
}

void SceneManagement::Load(const std::string& sceneName, engine::LoadSceneMode mode) {
    engine::SceneManager::LoadScene(sceneName, mode);
}

std::shared_ptr<engine::AsyncOperation> SceneManagement::LoadAsync(int sceneBuildIndex,
                                                                   engine::LoadSceneMode mode) {
    return engine::SceneManager::LoadSceneAsync(sceneBuildIndex, mode);
}

std::shared_ptr<engine::AsyncOperation> SceneManagement::LoadAsync(const std::string& sceneName,
                                                                   engine::LoadSceneMode mode) {
    return engine::SceneManager::LoadSceneAsync(sceneName, mode);
}

}  // namespace game
