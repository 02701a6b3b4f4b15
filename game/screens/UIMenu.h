#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/UIButton.h"

namespace game {

class UIManager;

/// The main menu under the interface root: play, tutorial, weapon shop, credits and the store
/// pages. Registered with the locator.
class UIMenu : public engine::MonoBehaviour {
    VANTREL_TYPE(UIMenu, engine::MonoBehaviour)

    /// Fetched once before the first frame.
    engine::Ref<UIManager> UI;
    engine::Ref<UIButton> playButton, weaponButton, tutorialButton;
    /// Read by no code.
    engine::Ref<engine::GameObject> trailerButton, trailerText, allLeaderboardsButton;

    /// The level select of the player's progress, at once.
    void PlayButton();
    void LoadTutorial();
    void LoadWeaponUpgrade();
    void CreditButton();
    void Rateus();
    void Moregames();
    void TrailerButton() {}
    void MoreGamesButton() {}

    /// The store's web host (configuration; the paths are fixed).
    static inline std::string storeHost = "https://play.google.com";

    static void Describe(engine::TypeBuilder<UIMenu>& t);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    struct Binding {
        engine::Ref<UIButton> button;
        int id = 0;
    };
    std::vector<Binding> bindings;
};

}  // namespace game
