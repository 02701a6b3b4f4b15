#include "game/flow/UIManager.h"

#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/UILoading.h"

namespace game {

void UIManager::Awake() {
    if (instance) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Locator::Add(this, false);
    instance = engine::Ref<UIManager>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void UIManager::LoadScene(const std::string& name) {
    UIManager* ui = instance.Alive();
    if (ui && ui->loader) {
        ui->loader->LoadAsync(name);
        return;
    }
    SceneManagement::LoadAsync(name);
}

void UIManager::LoadScene(const std::string& name, std::function<void()> call) {
    UIManager* ui = instance.Alive();
    if (ui && ui->loader) {
        ui->loader->LoadAsync(name, std::move(call));
        return;
    }
    SceneManagement::LoadAsync(name);
}

void UIManager::Describe(engine::TypeBuilder<UIManager>& t) {
    t.Field("loader", &UIManager::loader).Field("adsCount", &UIManager::adsCount);
}

}  // namespace game
