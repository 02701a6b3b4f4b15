/*
 * Shows the loading overlay while a scene loads, then hides it and runs the queued actions.
 * LoadAsync activates the object, starts the load and starts a routine that moves the bar each
 * frame until it reaches 100, the load fails or the object is no longer active. Two queues are
 * kept: onLoaded runs when that routine ends without a failed load, onClose when the overlay is
 * disabled. RemovePopup chooses the scene to go back to from the current one.
 */
#include "game/flow/UILoading.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/BackButton.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/PointSystemManager.h"
#include "game/flow/UIManager.h"

namespace game {

namespace {
void RunOnce(std::vector<std::function<void()>>& actions) {
    // An action may queue more for the next time; run only those present now.
    auto now = std::move(actions);
    actions.clear();
    for (auto& action : now)
        if (action) action();
}
}  // namespace

void UILoading::Awake() { Locator::Add(this, false); }

void UILoading::Start() {
    if (!managerUI) managerUI = UIManager::instance;
    if (UIManager* ui = managerUI.Alive()) {
        ui->lastScene = SceneManagement::Name();
        ui->m_TipSlider = loadingBarSlider;
        ui->m_LoadingText = loadingLabelText;
    }
}

void UILoading::AddOnClose(std::function<void()> call) {
    // The map's manager is only logged; outside a map there is none to name.
    if (engine::Component* map = Locator::GetByTypeName("NewLevelSelectManager"))
        engine::Log::Info("Level Select Manager: " + map->gameObject()->name, this);
    onClose.push_back(std::move(call));
}

void UILoading::ShowBar() {
    if (auto* slider = loadingBarSlider.Alive()) slider->SetValue(loadingBar);
    if (auto* label = loadingLabelText.Alive()) label->text = loadingLabel;
}

void UILoading::OnEnable() { BackButton::AddPopup(this); }

void UILoading::OnDisable() {
    BackButton::RemovePopup(this);
    RunOnce(onClose);
}

void UILoading::LoadAsync(const std::string& sceneName) {
    // Must come before the routine starts, which closes at its first check when the object is
    // inactive.
    gameObject()->SetActive(true);
    asyncOperation = SceneManagement::LoadAsync(sceneName);
    // A second load takes over the bar; actions queued for the first stay and run when the second
    // completes.
    if (loadingCoroutine) StopRoutine(loadingCoroutine);
    loadingBar = 0.0f;
    ShowBar();
    loadingCoroutine = StartRoutine("Loading", Loading());
}

void UILoading::LoadAsync(const std::string& sceneName, std::function<void()> call) {
    // Queued before the start, because the routine can finish inside StartRoutine, as when a
    // parent is inactive.
    onLoaded.push_back(std::move(call));
    LoadAsync(sceneName);
}

engine::Routine UILoading::Loading() {
    float t = 0.0f;
    for (;;) {
        if (loadingBar >= 100.0f || !gameObject()->activeInHierarchy()) {
            // Cleared and hidden before the actions run: one of them may start a new load, which
            // would otherwise stop this very routine or have its overlay hidden again.
            loadingCoroutine = {};
            gameObject()->SetActive(false);
            RunOnce(onLoaded);
            co_return;
        }
        if (asyncOperation && asyncOperation->failed) {
            // A refused load never fills the bar: close instead of holding the player here.
            engine::Log::Error("UILoading: the scene could not be loaded; closing the overlay", this);
            loadingCoroutine = {};
            // The actions expected a loaded scene, so they are dropped rather than left for the
            // next load.
            onLoaded.clear();
            gameObject()->SetActive(false);
            co_return;
        }
        // Real time: a load started while the game is paused still finishes.
        t += 2.0f * engine::Time::unscaledDeltaTime();
        float progress = asyncOperation ? asyncOperation->progress : 1.0f;
        float target = progress * 100.0f;
        // t reaches 1 after half a second, the shortest time in which the bar can fill. With
        // progress 0.5 and t 0.5 the bar stands at 25 while the label already reads 50%.
        loadingBar = engine::Mathf::Lerp(0.0f, target, engine::Mathf::Clamp01(t));
        loadingLabel = engine::Fmt::Format("Loading {0}%", static_cast<int>(std::nearbyint(target)));
        ShowBar();
        co_await engine::NextFrame();
    }
}

void UILoading::RemovePopup() {
    std::string name = SceneManagement::Name();
    if (SceneManagement::IsLevel()) {
        PointSystemManager* score = Locator::Get<PointSystemManager>();
        if (!score) {
            engine::Log::Info("Level index not found", this);
            SceneManagement::Load("LevelSelect");
            return;
        }
        // Level 5 returns to LevelSelect, level 6 to LevelSelect1.
        SceneManagement::Load(score->currentLevel >= 6 ? "LevelSelect1" : "LevelSelect");
    } else if (name == "Tutorial" || name == "LevelSelect") {
        SceneManagement::Load("Menu");
    }
}

void UILoading::Describe(engine::TypeBuilder<UILoading>& t) {
    // The names loadingBar and loadingLabel bind the widgets here, not the float and string
    // members called the same.
    t.Field("managerUI", &UILoading::managerUI)
        .Field("loadingBar", &UILoading::loadingBarSlider)
        .Field("loadingLabel", &UILoading::loadingLabelText)
        .Field("elementIndex", &UILoading::elementIndex)
        .Field("element", &UILoading::element)
        .Method("RemovePopup", &UILoading::RemovePopup);
}

}  // namespace game
