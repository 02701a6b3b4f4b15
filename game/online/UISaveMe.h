#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/core/IPopup.h"

namespace game {

class SaveLifeScript;
class UIManager;

/// The save-me popup: it stops time, counts the death and counts down in real seconds; the
/// continue button shows only while the device is online and a rewarded ad is ready.
class UISaveMe : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(UISaveMe, engine::MonoBehaviour)

    /// Seconds counted; -1 when the countdown starts.
    int closeSeconds = -1;
    /// The death count just stored.
    int deaths = 0;
    engine::Ref<UIManager> UI;
    /// The on-screen controls, hidden while the popup is open.
    engine::Ref<engine::GameObject> touchController;
    engine::Ref<SaveLifeScript> saveLife;
    engine::Ref<engine::GameObject> saveButtonGameObject;
    engine::Ref<engine::GameObject> noInternetGameObject;
    engine::Ref<engine::Text> selfDestructLabel;

    /// The back key declines.
    void RemovePopup() override;
    /// Counts down from the launch settings' auto-watch time (15 without them); holds while a
    /// rewarded ad is on screen, and declines at the end.
    engine::Routine Countdown();

    static void Describe(engine::TypeBuilder<UISaveMe>& t);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowOffer();
};

}  // namespace game
