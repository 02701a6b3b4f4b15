#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Selectable.h"
#include "game/core/IPopup.h"

namespace game {

class LaunchController;
class SaveLifeScript;
class UIManager;

/// The second death popup: watch a video to continue, or close to end the run. A menu copy binds
/// no button, stops no time and kills nobody.
class UIRemoveAdsGameplay : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(UIRemoveAdsGameplay, engine::MonoBehaviour)

    int deaths = 0;
    engine::Ref<UIManager> UI;
    engine::Ref<engine::GameObject> touchController;
    engine::Ref<LaunchController> launchController;
    engine::Ref<engine::Button> watchVideo;
    engine::Ref<engine::GameObject> noInternetGameObject;
    engine::Ref<SaveLifeScript> saveLife;
    bool isMenuPanel = false;

    bool IsMenuPanel() const { return isMenuPanel; }
    /// The continue through the rewarded ad; the popup closes on its reward.
    void WatchVideo();
    /// Ends the run (unless a menu copy) and closes.
    void ClosePopup();
    /// The back key closes as the close button does.
    void RemovePopup() override { ClosePopup(); }

    static void Describe(engine::TypeBuilder<UIRemoveAdsGameplay>& t);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int watchListener = 0;
    /// The time scale before the popup stopped it, put back when it closes.
    float timeScaleBefore = 1.0f;
};

}  // namespace game
