#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/LaunchController.h"

namespace game {

class UILoading;

/// The persistent interface root; scene changes with a progress bar go through its loading
/// overlay. The first copy wins; later copies remove their object.
class UIManager : public engine::MonoBehaviour {
    VANTREL_TYPE(UIManager, engine::MonoBehaviour)

    static inline engine::Ref<UIManager> instance;

    engine::Ref<LaunchController> launchController;
    /// The loading overlay (a child of this object).
    engine::Ref<UILoading> loader;
    /// Rewarded ads shown since the death popup last closed.
    int adsCount = 0;
    /// The scene the player is leaving.
    std::string lastScene;

    UILoading* Loader() const { return loader.Alive(); }
    int AdsCount() const { return adsCount; }
    void AdsCount(int value) { adsCount = value; }

    /// Behind the overlay when the root and its overlay exist, otherwise a plain asynchronous load.
    static void LoadScene(const std::string& name);
    /// As above; `call` runs once the overlay has finished, and never without the overlay.
    static void LoadScene(const std::string& name, std::function<void()> call);

    static void Describe(engine::TypeBuilder<UIManager>& t);

private:
    void Awake() override;
};

}  // namespace game
