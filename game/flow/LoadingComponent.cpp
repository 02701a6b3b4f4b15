/*
 * Loads a scene asynchronously and mirrors its progress into the UI root's slider and text. Start
 * prepares the audio source and the cover that LoadNextLevel uses, and LoadNextLevel stores the
 * operation in asy, which switches OnGUI on. OnGUI then reports progress on each call and
 * schedules the removal once the load is done; OnDisable hides the overlay.
 */
#include "game/flow/LoadingComponent.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/imgui/GUI.h"
#include "engine/imgui/GUITexture.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"

namespace game {

void LoadingComponent::Start() {
    managerUI = UIManager::instance;
    // Without a clip no audio source is added, which is why LoadNextLevel checks for both before
    // it plays.
    if (engine::AudioClip* clip = loadingAudio.Alive()) {
        auto* source = gameObject()->GetComponent<engine::AudioSource>();
        if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
        source->loop = true;
        source->playOnAwake = false;
        source->clip = clip;
    }
    if (!gameObject()->GetComponent<engine::GUITexture>()) gameObject()->AddComponent<engine::GUITexture>();
    style.normal.background = loadingBarImage;
    style.alignment = engine::TextAnchor::MiddleCenter;
    style.normal.textColor = loadingTextColor;
    style.fontStyle = loadingTextFont;
    style.fontSize = loadingTextSize;
    textStyle.alignment = engine::TextAnchor::MiddleCenter;
    textStyle.fontStyle = loadingTextFont;
    textStyle.normal.textColor = loadingTextColor;
    textStyle.fontSize = loadingTextSize;
    textStyle.font = fontType;
    emptyStyle.normal.background = emptyBarImage;
}

void LoadingComponent::Update() {
    // Only a normalized position is a fraction, so 1.3 is pulled back to 1; a pixel position must
    // pass unclamped.
    if (!normalized) return;
    loadingBarPosition.x = std::clamp(loadingBarPosition.x, 0.0f, 1.0f);
    loadingBarPosition.y = std::clamp(loadingBarPosition.y, 0.0f, 1.0f);
}

void LoadingComponent::LoadNextLevel(const std::string& sceneName) {
    transform()->SetPosition({0.0f, 0.0f, 100.0f});
    // With a zero scale the cover's size comes from pixelInset alone, which is set to the current
    // screen size in pixels.
    transform()->SetLocalScale(engine::Vector3::zero());
    if (auto* cover = gameObject()->GetComponent<engine::GUITexture>())
        cover->pixelInset = engine::Rect(0, 0, static_cast<float>(engine::Screen::width()),
                                         static_cast<float>(engine::Screen::height()));
    if (loadingAudio)
        if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->Play();
    // A refused load leaves asy null, so OnGUI keeps returning at its first line.
    asy = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!asy) engine::Log::Error("LoadingComponent: the load of " + sceneName + " was refused", this);
}

// A progress of 0.426 sets the bar to 0.426 and the text to "Loading 43%". Slider and text are
// optional, each without the other.
void LoadingComponent::ShowProgress(float progress) {
    UIManager* ui = managerUI.Alive();
    if (!ui) return;
    // A fraction here, unlike the overlay's bar, which fills to 100.
    if (engine::Slider* bar = ui->m_TipSlider.Alive()) bar->SetValue(progress);
    if (engine::Text* text = ui->m_LoadingText.Alive())
        text->text = "Loading " + std::to_string(engine::Mathf::RoundToInt(progress * 100.0f)) + "%";
}

void LoadingComponent::OnGUI() {
    if (!asy) return;
    if (asy->isDone) {
        // The label's left edge sits at half the screen width and its top 50 pixels above the bar
        // position: y = 600 gives a label from 550 to 600. The offset is in pixels, so it is drawn
        // only when the position is too.
        if (!normalized)
            engine::GUI::Label(engine::Rect(static_cast<float>(engine::Screen::width() / 2),
                                            loadingBarPosition.y - 50.0f, 50.0f, 50.0f),
                               loadingText, textStyle);
        // OnGUI runs again and again during the delay; the flag keeps it to a single Destroy
        // request.
        if (!removalScheduled) {
            removalScheduled = true;
            engine::Object::Destroy(gameObject(), startDelay);
        }
    }
    // Also reached after the load is done, so bar and text stay up to date until the object goes.
    ShowProgress(asy->progress);
}

// Destroying an active object disables it first, so the scheduled removal passes through here as
// well.
void LoadingComponent::OnDisable() {
    if (UIManager* ui = managerUI.Alive())
        if (UILoading* overlay = ui->Loader()) overlay->gameObject()->SetActive(false);
}

void LoadingComponent::Describe(engine::TypeBuilder<LoadingComponent>& t) {
    t.Field("backgroundImage", &LoadingComponent::backgroundImage)
        .Field("fontType", &LoadingComponent::fontType)
        .Field("loadingAudio", &LoadingComponent::loadingAudio)
        .Field("loadingBarHeight", &LoadingComponent::loadingBarHeight)
        .Field("loadingBarImage", &LoadingComponent::loadingBarImage)
        .Field("loadingBarPosition", &LoadingComponent::loadingBarPosition)
        .Field("loadingText", &LoadingComponent::loadingText)
        .Field("loadingTextColor", &LoadingComponent::loadingTextColor)
        .Field("loadingTextSize", &LoadingComponent::loadingTextSize)
        .Field("normalized", &LoadingComponent::normalized)
        .Field("showProgressPercentage", &LoadingComponent::showProgressPercentage)
        .Field("startDelay", &LoadingComponent::startDelay)
        .Field("emptyBarImage", &LoadingComponent::emptyBarImage)
        .Method("LoadNextLevel", &LoadingComponent::LoadNextLevel);
}

}  // namespace game
