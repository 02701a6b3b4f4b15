#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "game/core/IPopup.h"

namespace game {

class UIManager;

/// The loading overlay under the interface root. It shows while a scene loads behind it, fills its
/// bar to 100 and closes itself once the load is complete; the back key closes it by scene.
class UILoading : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(UILoading, engine::MonoBehaviour)

    engine::Ref<UIManager> managerUI;
    engine::RoutineId loadingCoroutine;
    std::shared_ptr<engine::AsyncOperation> asyncOperation;
    /// One-shot actions: when the bar is full, and when the overlay closes.
    std::vector<std::function<void()>> onLoaded;
    std::vector<std::function<void()>> onClose;
    /// The bar's fill, 0 to 100, and its label; the widgets show these.
    float loadingBar = 0.0f;
    std::string loadingLabel;

    void LoadAsync(const std::string& sceneName);
    void LoadAsync(const std::string& sceneName, std::function<void()> call);
    void RemovePopup() override;

    static void Describe(engine::TypeBuilder<UILoading>& t);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine Loading();
};

}  // namespace game
