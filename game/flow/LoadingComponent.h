#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/imgui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Font.h"

namespace game {

class UIManager;

/// The older loading bar of the immediate-mode screens: on "LoadNextLevel" it covers the screen,
/// loads the scene asynchronously and shows the progress on the UI root's tip bar and text, then
/// removes itself `startDelay` seconds after the load is done.
class LoadingComponent : public engine::MonoBehaviour {
    VANTREL_TYPE(LoadingComponent, engine::MonoBehaviour)

    engine::Ref<UIManager> managerUI;
    std::shared_ptr<engine::AsyncOperation> asy;
    engine::Ref<engine::Texture2D> backgroundImage, loadingBarImage, emptyBarImage;
    engine::Ref<engine::Font> fontType;
    engine::Ref<engine::AudioClip> loadingAudio;
    /// Pixels.
    float loadingBarHeight = 25.0f;
    /// Pixels, or fractions of the screen when `normalized`.
    engine::Vector2 loadingBarPosition;
    std::string loadingText = "Loading Now...";
    engine::Color loadingTextColor = engine::Color::white();
    engine::FontStyle loadingTextFont = engine::FontStyle::Normal;
    int loadingTextSize = 5;
    bool normalized = false;
    /// Not consulted.
    bool showProgressPercentage = true;
    /// Seconds the finished bar stays.
    float startDelay = 1.0f;
    engine::GUIStyle style, textStyle, emptyStyle;

    void LoadNextLevel(const std::string& sceneName);

    static void Describe(engine::TypeBuilder<LoadingComponent>& t);

private:
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDisable() override;
    void ShowProgress(float progress);
    bool removalScheduled = false;
};

}  // namespace game
