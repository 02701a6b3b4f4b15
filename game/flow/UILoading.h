#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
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
    /// The bar's fill, 0 to 100, and its label; the widgets below show these.
    float loadingBar = 0.0f;
    std::string loadingLabel;
    /// The bar's slider (0 to 100) and its label, handed to the root when the overlay first shows.
    engine::Ref<engine::Slider> loadingBarSlider;
    engine::Ref<engine::Text> loadingLabelText;
    /// Scene decoration, read by no code.
    int elementIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> element;

    void LoadAsync(const std::string& sceneName);
    void LoadAsync(const std::string& sceneName, std::function<void()> call);
    /// Adds a one-shot action run when the overlay closes.
    void AddOnClose(std::function<void()> call);
    void RemovePopup() override;

    static void Describe(engine::TypeBuilder<UILoading>& t);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine Loading();
    void ShowBar();
};

}  // namespace game
