/*
 * Drives the popup between two levels. Open reads the level just played, fills in the texts for
 * the next one and activates the object; OnEnable then binds the play and close buttons, shows the
 * current difficulty and joins the back-key popups, and OnDisable undoes the bindings and the
 * registration. Picking a difficulty goes through SetMode, which tells the difficulty manager,
 * moves the highlight and stores the choice. Play and Close both hide the popup before they load a
 * scene.
 */
#include "game/screens/UIDifficultySelection.h"

#include "engine/core/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "game/core/BackButton.h"
#include "game/core/Data.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/DynamicDifficultyManager.h"
#include "game/flow/TimeManager.h"
#include "game/flow/UIManager.h"
#include "game/player/UIButton.h"
#include "game/screens/UIDifficultyButton.h"

namespace game {

std::string UIDifficultySelection::LevelScene(int number) {
    if (number >= 1 && number <= 6) return "Level" + std::to_string(number);
    if (number >= 7 && number <= 12) return "LevelExt-" + std::to_string(number - 6);
    return std::string();
}

void UIDifficultySelection::Start() {
    // These handlers are added once, unlike the play and close handlers, which come and go with
    // each activation. The captured index is the position in the list, so an empty entry does not
    // shift the modes of the buttons after it.
    for (size_t i = 0; i < difficultyButton.size(); ++i)
        if (UIDifficultyButton* button = difficultyButton[i].Alive())
            button->AddOnUp([this, i] { SetMode(static_cast<int>(i)); }, this);
}

void UIDifficultySelection::OnEnable() {
    // The returned id is kept because OnDisable needs it to remove exactly this handler; without
    // the removal, each reopening would add another and one press would run Play several times.
    if (UIButton* b = playButton.Alive()) playHandler = b->up.Add([this] { Play(); }, this);
    if (UIButton* b = closeButton.Alive()) closeHandler = b->up.Add([this] { Close(); }, this);
    // Only a difficulty the player chose before is applied; opening the popup alone never changes
    // the live difficulty.
    if (engine::Prefs::HasKey("DifficultySelected")) {
        SetMode(Data::DifficultySelected());
    } else if (DynamicDifficultyManager* live = DynamicDifficultyManager::Instance()) {
        // Highlight only changes the buttons, whereas SetMode would also pass the mode to the
        // manager and store it as the player's choice.
        Highlight(live->GetDifficultyHighlight());
    }
    BackButton::AddPopup(this);
}

void UIDifficultySelection::OnDisable() {
    if (UIButton* b = playButton.Alive()) b->up.Remove(playHandler);
    if (UIButton* b = closeButton.Alive()) b->up.Remove(closeHandler);
    BackButton::RemovePopup(this);
}

void UIDifficultySelection::SetMode(int mode) {
    // Looked up on first use and then kept.
    if (!manager) manager = Locator::Get<DynamicDifficultyManager>();
    if (DynamicDifficultyManager* m = manager.Alive()) m->DifficultySelected(mode);
    // Only an index with a button behind it is highlighted and stored: with three buttons, -1 or 3
    // leaves the earlier choice in place.
    if (mode < 0 || mode >= static_cast<int>(difficultyButton.size())) return;
    Highlight(mode);
    Data::DifficultySelected(mode);
}

void UIDifficultySelection::Highlight(int mode) {
    // Every button is visited so that the previous choice is cleared; mode 1 of three selects the
    // middle button and unselects the other two.
    for (size_t i = 0; i < difficultyButton.size(); ++i)
        if (UIDifficultyButton* b = difficultyButton[i].Alive()) {
            if (static_cast<int>(i) == mode)
                b->Select();
            else
                b->Unselect();
        }
}

void UIDifficultySelection::Open() {
    // The level number counts from 1 and the tables from 0, so the same value names the next
    // entry: after level 3, entry 3 describes level 4.
    level = SceneManagement::LevelIndex();
    auto write = [](const engine::Ref<engine::Text>& label, const std::string& text) {
        if (engine::Text* t = label.Alive()) t->text = text;
    };
    write(title, engine::Fmt::Format("Level {0}", level + 1));
    // Entry `level` is the next level's slot; past the last level there is none to describe.
    if (TimeManager::ValidSlot(level)) {
        write(content1, engine::Fmt::Format("Mission: Defeat {0}  enemies", TimeManager::Enemies(level)));
        TimeManager* times = TimeManager::Instance();
        // The slot check above must come first, as it guards this index. Without a time manager
        // the reward falls back to Unarmed.
        WeaponID reward = times ? times->unlockableWeapon[static_cast<size_t>(level)] : WeaponID::Unarmed;
        if (Data::WeaponUnlocked(reward))
            write(content2, "You have already unlocked the permanent weapon");
        else
            write(content2, engine::Fmt::Format("Finish mission within {0} and get this permanent weapon",
                                                TimeManager::FormatTimeRequire(level)));
    }
    // Activation comes last, so the popup appears with its new texts.
    gameObject()->SetActive(true);
}

void UIDifficultySelection::Play() {
    gameObject()->SetActive(false);
    // After level 6 this asks for 7 and gets "LevelExt-1"; after level 12 it asks for 13, gets an
    // empty name and falls back to the map.
    std::string next = LevelScene(level + 1);
    UIManager::LoadScene(next.empty() ? "LevelSelect1" : next);
}

void UIDifficultySelection::Close() {
    gameObject()->SetActive(false);
    UIManager::LoadScene("LevelSelect");
}

void UIDifficultySelection::Describe(engine::TypeBuilder<UIDifficultySelection>& t) {
    t.Field("title", &UIDifficultySelection::title)
        .Field("content1", &UIDifficultySelection::content1)
        .Field("content2", &UIDifficultySelection::content2)
        .Field("imageWeapon", &UIDifficultySelection::imageWeapon)
        .Field("playButton", &UIDifficultySelection::playButton)
        .Field("closeButton", &UIDifficultySelection::closeButton)
        .Field("difficultyButton", &UIDifficultySelection::difficultyButton)
        .Method("Open", &UIDifficultySelection::Open)
        .Method("Play", &UIDifficultySelection::Play)
        .Method("SetMode", &UIDifficultySelection::SetMode)
        .Method("Close", &UIDifficultySelection::Close);
}

}  // namespace game
