#pragma once
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/core/IPopup.h"

namespace game {

class LaunchController;
class PointSystemManager;
class UIGamePlay;

/// The rate-us popup after a cleared level: one to five stars; four or five open the store page,
/// fewer a feedback mail. A rating is remembered; closing loads the level select. A back-key popup.
class RateUsManager : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(RateUsManager, engine::MonoBehaviour)

    engine::Ref<LaunchController> launchController;
    engine::Ref<PointSystemManager> PSM;
    /// The chosen star, 0 (one star) to 4.
    int m_IndexHolder = 0;
    bool dontAsk = false;
    engine::Ref<UIGamePlay> gameplayUI;
    /// Show the stars again even after a rating.
    bool fromSettings = false;
    /// The star choice and the message after it.
    engine::Ref<engine::GameObject> panelA, panleB;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Image> m_Face;
    engine::Ref<engine::Sprite> m_GreyStar, m_GoldStar;
    /// [0] two or three stars, [1] four or five, [2] one.
    std::vector<engine::Ref<engine::Sprite>> m_Faces;
    /// The five star buttons (their images light up).
    std::vector<engine::Ref<engine::GameObject>> m_Stars;
    /// [0] one star, [1] two or three, [2] four, [3] five; the last is appended for four and five.
    std::vector<std::string> messageText;
    /// One-shot listeners of the next opening and closing.
    engine::Delegate<> onEnable, onDisable;

    void SetStars(int starIndex);
    void ConfirmEmail();
    void DontAskAgain();
    /// Hides the popup and loads the map of the level just played.
    void Close();
    void RemovePopup() override { Close(); }
    void Prompted() { fromSettings = true; }
    void AddOnEnable(std::function<void()> action) { onEnable.Add(std::move(action)); }
    void AddOnDisable(std::function<void()> action) { onDisable.Add(std::move(action)); }
    void LoadStars();
    void ActiveGamePlayUIElements(bool value);
    void SendBadEmail();
    /// Form-encodes the text, then writes every "+" (a blank) as "%20".
    static std::string MyEscapeURL(const std::string& text);

    static void Describe(engine::TypeBuilder<RateUsManager>& t);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine StartEmailAutomation();
    void ActOnChoice();
};

}  // namespace game
