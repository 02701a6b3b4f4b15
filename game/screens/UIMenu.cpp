/*
 * Runs the main menu: Awake registers it with the locator, Start fetches the UI manager, and each
 * activation binds the play, tutorial and weapon buttons until OnDisable removes them. Those
 * actions load a scene and adjust which interface objects are visible. The remaining actions are
 * not bound here but are exposed by name through Describe, and they open the credits or a store
 * page without touching the menu's state.
 */
#include "game/screens/UIMenu.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Application.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/UIGamePlay.h"
#include "game/flow/UIManager.h"
#include "game/weapons/PowerUp.h"

namespace game {

void UIMenu::Awake() { Locator::Add(this, false); }

void UIMenu::Start() {
    if (!UI) UI = Locator::Get<UIManager>();
}

void UIMenu::OnEnable() {
    // Stores each handler's id with its button, since an id is only useful for removal on the
    // button that issued it. An unwired button is skipped and leaves no entry.
    auto bind = [this](const engine::Ref<UIButton>& ref, void (UIMenu::*action)()) {
        if (UIButton* button = ref.Alive()) bindings.push_back({ref, button->up.Add([this, action] { (this->*action)(); }, this)});
    };
    bind(playButton, &UIMenu::PlayButton);
    bind(tutorialButton, &UIMenu::LoadTutorial);
    bind(weaponButton, &UIMenu::LoadWeaponUpgrade);
}

void UIMenu::OnDisable() {
    for (Binding& b : bindings)
        if (UIButton* button = b.button.Alive()) button->up.Remove(b.id);
    // Emptied so that the next OnEnable starts a fresh list and no old id is removed twice.
    bindings.clear();
}

void UIMenu::PlayButton() {
    PowerUp::m_WaitedForPlay = true;
    engine::Prefs::SetInt("ComesFromMenu", 0);
    // The first map covers levels 1 to 6, so a stored 6 opens "LevelSelect" and 7 opens
    // "LevelSelect1"; with no stored value the first map is used.
    bool secondMap = engine::Prefs::HasKey("lastUnlockedLevel") && engine::Prefs::GetInt("lastUnlockedLevel") > 6;
    SceneManagement::Load(secondMap ? "LevelSelect1" : "LevelSelect");
    // The change takes effect at the end of the frame, after these steps.
    if (engine::Transform* parent = transform()->parent(); parent && parent->childCount() > 1)
        parent->GetChild(1)->gameObject()->SetActive(false);
    // Falls back to the locator if the reference taken in Start is missing or dead.
    if (UIManager* ui = UI.Alive() ? UI.Alive() : Locator::Get<UIManager>()) ui->lastScene = "Menu";
}

void UIMenu::LoadTutorial() {
    UIManager::LoadScene("Tutorial");
    gameObject()->SetActive(false);
    // The HUD is separate from the menu object hidden above, so it is switched on by itself; with
    // no live manager or HUD this step is skipped.
    if (UIManager* ui = UI.Alive())
        if (UIGamePlay* hud = ui->GamePlay()) hud->gameObject()->SetActive(true);
}

void UIMenu::LoadWeaponUpgrade() {
    // The callback gets checked references instead of this, because it may run after the menu or
    // the root has been destroyed.
    engine::Ref<engine::GameObject> menu = gameObject();
    engine::Ref<UIManager> root = UI;
    UIManager::LoadScene("WeaponUpgrade", [menu, root] {
        // The shop switches the root on again when it closes.
        if (engine::GameObject* m = menu.Alive()) m->SetActive(false);
        // The root is switched off in the callback, not before the load is requested, so the
        // interface stays up until then.
        if (UIManager* ui = root.Alive()) ui->gameObject()->SetActive(false);
    });
}

void UIMenu::CreditButton() { SceneManagement::Load("Credits"); }

void UIMenu::Rateus() {
    engine::Application::OpenURL(storeHost + "/store/apps/details?id=com.quorbis.vantrel");
}

void UIMenu::Moregames() { engine::Application::OpenURL(storeHost + "/store/apps/developer?id=Tolvern+Works"); }

void UIMenu::Describe(engine::TypeBuilder<UIMenu>& t) {
    t.Field("UI", &UIMenu::UI)
        .Field("playButton", &UIMenu::playButton)
        .Field("weaponButton", &UIMenu::weaponButton)
        .Field("tutorialButton", &UIMenu::tutorialButton)
        .Field("trailerButton", &UIMenu::trailerButton)
        .Field("trailerText", &UIMenu::trailerText)
        .Field("allLeaderboardsButton", &UIMenu::allLeaderboardsButton)
        .Method("PlayButton", &UIMenu::PlayButton)
        .Method("LoadTutorial", &UIMenu::LoadTutorial)
        .Method("LoadWeaponUpgrade", &UIMenu::LoadWeaponUpgrade)
        .Method("CreditButton", &UIMenu::CreditButton)
        .Method("Rateus", &UIMenu::Rateus)
        .Method("Moregames", &UIMenu::Moregames)
        .Method("TrailerButton", &UIMenu::TrailerButton)
        .Method("MoreGamesButton", &UIMenu::MoreGamesButton);
}

}  // namespace game
