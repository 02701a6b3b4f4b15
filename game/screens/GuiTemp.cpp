/*
 * Draws the menu pages in immediate mode: each GUI pass redraws the back button and whatever the
 * current level value calls for, and a button's action runs in the pass that reports its click.
 * Awake fixes the layout units and Start loads the stored settings, the level index and the helper
 * objects that the passes rely on. The score page also records a permanent weapon won by beating
 * the timer, and leads on to the next level. Pages change by loading scenes.
 */
#include "game/screens/GuiTemp.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/imgui/GUI.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "game/core/SceneManagement.h"
#include "game/core/WeaponID.h"
#include "game/flow/TimeManager.h"
#include "game/weapons/PowerUp.h"

namespace game {

namespace {
using engine::GUI;
using engine::Prefs;
using engine::Rect;
}  // namespace

// The rectangles are built from these units, taken once at load. A 1920 by 1080 screen gives
// marg_x 19.2, marg_y 13.5, pos_x 192 and pos_y 135.
void GuiTemp::Awake() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    marg_x = w / 100.0f;
    marg_y = h / 80.0f;
    pos_x = w / 10.0f;
    pos_y = h * 0.125f;
    width_x = engine::Screen::width();
    height_y = engine::Screen::height();
}

TimeManager* GuiTemp::Times() { return TimeManager::Instance(); }

void GuiTemp::Start() {
    // A stored 1 or 0 overrides the scene's setting; with no key or another number the scene's
    // value stays.
    if (Prefs::HasKey("BrannicPro")) {
        int stored = Prefs::GetInt("BrannicPro");
        if (stored == 1) BrannicPro = true;
        if (stored == 0) BrannicPro = false;
    }
    Prefs::SetInt("touch", engine::Application::isMobilePlatform() ? 1 : 0);
    Prefs::Save();
    sensitivitySlider = Prefs::GetFloat("Sensitivity");
    Prefs::SetInt("Pro", BrannicPro ? 1 : 0);
    // A reading of 0 counts as not set yet, and 3 is stored in its place.
    if (sensitivitySlider == 0.0f) Prefs::SetFloat("Sensitivity", 3.0f);
    LevelLoader = engine::GameObject::Find("LoadingObject");
    startingOffer = true;

    if (TimeManager* times = Times()) {
        levelIndex = times->m_LevelIndex;
        // Read before the score page can record a win, so a first win keeps showing its weapon
        // lines for as long as the page is open.
        m_ClockAlreadyBeaten = Prefs::GetInt(kWeaponWon + std::to_string(levelIndex)) == 1;
    } else {
        engine::Log::Error("GuiTemp: no TimeManager; the score page shows no timer lines", this);
    }

    // The level list is looked for next to this object: among the parent's children, or among the
    // scene's roots when there is no parent. Without it ShowLevels does nothing.
    if (engine::Transform* parent = transform()->parent()) {
        if (engine::Transform* sibling = parent->Find("Levels")) levels = sibling->gameObject();
    } else if (engine::Scene* scene = gameObject()->scene()) {
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (root->name == "Levels") levels = root;
    }
}

// Returns an empty reference for an index outside the list or an empty slot. Callers test the
// result, so a missing picture leaves out its button too.
engine::Ref<engine::Texture> GuiTemp::Image(size_t index) {
    if (index < imgs.size() && imgs[index]) return imgs[index];
    missing.Error("GuiTemp: no picture " + std::to_string(index) + " in imgs; it is not drawn", this);
    return {};
}

void GuiTemp::PlayClick() {
    engine::AudioSource* source = gameObject()->GetComponent<engine::AudioSource>();
    if (source && ButtonClicked)
        source->PlayOneShot(ButtonClicked.get());
    else
        missing.Error("GuiTemp: no audio source or click sound", this);
}

void GuiTemp::OnGUI() {
    GUI::SetDepth(2);
    GUI::SetBackgroundColor(engine::Color::clear());
    GameStyle.fontSize = engine::Screen::width() / 30;

    // Passes false, so this button never quits the game, even on the menu page.
    if (auto back = Image(0))
        if (GUI::Button(Rect(pos_x, marg_y, 8 * pos_x, 2 * pos_x), back)) OnBackButtonPressed(false);

    // Until the offer reports that it is done, only the back button is drawn. The pass in which it
    // finishes also ends here; the page appears on the next one.
    if (startingOffer) {
        if (PowerUp::OfferStartPowerUp()) startingOffer = false;
        return;
    }

    // Leaves marg_y free below buttons that are pos_x high: 1080 - 13.5 - 192 puts their top at
    // 874.5.
    const float bottom = static_cast<float>(height_y) - marg_y - pos_x;
    if (auto left = Image(5))
        if (GUI::Button(Rect(2 * marg_x + pos_x, bottom, 3 * pos_x, pos_x), left)) PlayClick();
    if (auto right = Image(6))
        if (GUI::Button(Rect(static_cast<float>(width_x) - marg_x - 4 * pos_x, bottom, 3 * pos_x, pos_x),
                        right))
            PlayClick();

    ShowLevels();
    switch (level) {
        case Level::Score:
            DrawScore();
            break;
        case Level::Credits: {
            GameStyle.wordWrap = false;
            const float x = 0.5f * pos_x, w = 3.5f * pos_x, h = 1.3f * pos_y;
            GUI::Label(Rect(x, 3.25f * pos_y, w, h), "Project Manager     -   " + ProjectLeader, GameStyle);
            GUI::Label(Rect(x, 3.75f * pos_y, w, h), "Designer     -   " + Designer, GameStyle);
            GUI::Label(Rect(x, 4.25f * pos_y, w, h), "Programmer    -   " + Programmer, GameStyle);
            break;
        }
        case Level::Settings:
            if (GUI::Button(Rect(3.2f * pos_x, 4.25f * pos_y, 3.5f * pos_x, 1.3f * pos_y), "Back To Menu",
                            GameStyle))
                SceneManagement::Load("Menu");
            break;
        case Level::GameOver:
            if (auto picture = Image(12))
                GUI::Label(Rect(2 * pos_x, 2.7f * pos_y, 6 * pos_x, 2 * pos_x), picture);
            if (auto retry = Image(15))
                if (GUI::Button(Rect(2 * marg_x + pos_x, static_cast<float>(height_y) - marg_y - 1.9f * pos_x,
                                     3 * pos_x, pos_x),
                                retry))
                    SceneManagement::Load(Prefs::GetInt("CurrentLevel"));
            break;
        // These pages have nothing more to draw here; the list of levels is switched by
        // ShowLevels.
        case Level::Menu:
        case Level::Store:
        case Level::LevelSelect:
            break;
    }
}

// Menu and Store leave the list as it is; the other pages force it on or off on each pass.
void GuiTemp::ShowLevels() {
    engine::GameObject* list = levels.Alive();
    if (!list) return;
    if (level == Level::LevelSelect)
        list->SetActive(true);
    else if (level == Level::Score || level == Level::Credits || level == Level::Settings ||
             level == Level::GameOver)
        list->SetActive(false);
}

void GuiTemp::DrawScore() {
    if (auto picture = Image(10)) GUI::Label(Rect(2 * pos_x, 2.7f * pos_y, 6 * pos_x, 1.5f * pos_x), picture);
    GameStyle.normal.textColor = engine::Color::white();
    const float x = 2.3f * pos_x, w = 6 * pos_x, h = pos_x;
    GUI::Label(Rect(x, 4.2f * pos_y, w, h),
               "You Killed " + std::to_string(Prefs::GetInt("Killed")) + " Enemies", GameStyle);
    DrawTimerLines(x, w, h);
    if (auto next = Image(13))
        if (GUI::Button(Rect(2 * marg_x + pos_x, static_cast<float>(height_y) - marg_y - 1.9f * pos_x,
                             3 * pos_x, pos_x),
                        next))
            NextLevel();
}

// Three outcomes: the timer was missed, it had been beaten in an earlier visit, or this is the
// first win, which alone names and records the weapon.
void GuiTemp::DrawTimerLines(float x, float w, float h) {
    TimeManager* times = Times();
    if (!times) return;
    if (!times->CompletedInTime()) {
        GUI::Label(Rect(x, 5.1f * pos_y, w, h), "but you failed to beat the timer for this level", GameStyle);
        return;
    }
    if (m_ClockAlreadyBeaten) {
        GUI::Label(Rect(x, 4.55f * pos_y, w, h), "And you beat the level's timer!", GameStyle);
        return;
    }
    // Has to come before the index is used for a preference key and a cast to size_t, where a
    // negative number would become a huge one.
    if (!TimeManager::ValidSlot(levelIndex)) {
        missing.Error("GuiTemp: the level index " + std::to_string(levelIndex) + " has no permanent weapon",
                      this);
        GUI::Label(Rect(x, 4.55f * pos_y, w, h), "And you beat the level's timer!", GameStyle);
        return;
    }
    // Stored once when the page first shows it, not on every GUI pass.
    if (!weaponWonRecorded) {
        // Set before the writes, and never cleared here, so later passes only draw the lines.
        weaponWonRecorded = true;
        engine::Log::Info(kWeaponWon + ": " + std::to_string(Prefs::GetInt(kWeaponWon)), this);
        Prefs::SetInt(kWeaponWon + std::to_string(levelIndex), 1);
        Prefs::Save();
    }
    // A valid slot can still lie beyond the end of the weapon list; it then shows as Unarmed.
    const WeaponID weapon = static_cast<size_t>(levelIndex) < times->unlockableWeapon.size()
                                ? times->unlockableWeapon[static_cast<size_t>(levelIndex)]
                                : WeaponID::Unarmed;
    GUI::Label(Rect(x, 4.9f * pos_y, w, h), "for the permanent weapon " + WeaponIDName(weapon) + "!",
               GameStyle);
    // Drawn second but placed higher, so the two lines read as one sentence from top to bottom.
    GUI::Label(Rect(x, 4.55f * pos_y, w, h), "And you beat the level's timer", GameStyle);
}

// Takes the build index from the preferences; a missing key gives -1, which yields an empty name
// and no load.
void GuiTemp::NextLevel() {
    if (nextLevelRequested) return;
    const int index = Prefs::GetInt("NextLevel", -1);
    const std::string name =
        index >= 0 ? engine::SceneManager::GetSceneNameByBuildIndex(index) : std::string();
    if (name.empty()) {
        engine::Log::Error(
            "GuiTemp: no scene at the stored next level's build index " + std::to_string(index), this);
        return;
    }
    // Set only once a scene is known: a failed lookup can be tried again, while further clicks
    // after a success cannot start a second load.
    nextLevelRequested = true;
    PlayClick();
    // One load: the loading object carries it when it is asked to and can, else it happens at once.
    if (engine::GameObject* loader = LevelLoader.Alive(); BrannicPro && loader) {
        // The method is looked up before the message is sent, because returning after a message
        // that no live component handles would leave the player without a load. Destroyed
        // components do not count.
        for (const auto& component : loader->Components())
            if (!component->IsDestroyed() && component->GetType().FindMethod("LoadNextLevel")) {
                loader->SendMessage("LoadNextLevel", engine::Value(name));
                return;
            }
        engine::Log::Warning("GuiTemp: the loading object does not answer \"LoadNextLevel\"; loading at once",
                             this);
    }
    // The message carries the scene's name, the direct load its build index; both come from the
    // same stored value.
    SceneManagement::Load(index);
}

// Settings and Store ignore the back button; Settings has its own way to the menu. Quitting needs
// both the menu page and canExit.
void GuiTemp::OnBackButtonPressed(bool canExit) {
    switch (level) {
        case Level::Menu:
            if (canExit) engine::Application::Quit();
            break;
        case Level::Score:
        case Level::GameOver:
            SceneManagement::Load("LevelSelect");
            break;
        case Level::Credits:
        case Level::LevelSelect:
            SceneManagement::Load("Menu");
            break;
        case Level::Settings:
        case Level::Store:
            break;
    }
}

// The name is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
engine::Routine GuiTemp::MyDelay(std::string levelName, engine::AudioClip* clip) {
    engine::Ref<engine::AudioClip> sound = clip;
    float wait = 0.0f;
    if (engine::AudioSource* source = gameObject()->GetComponent<engine::AudioSource>(); source && sound) {
        source->clip = sound;
        source->Play();
        // The scene changes shortly before the sound ends: a clip of 2 seconds waits 1.6. Without
        // a source or clip the wait is 0 and the load still follows.
        wait = 0.8f * sound->length();
    }
    co_await engine::WaitForSeconds(wait);
    SceneManagement::Load(levelName);
}

// NextLevel and OnBackButtonPressed are registered by name along with the scene's settings;
// run-time state such as startingOffer and nextLevelRequested is left out.
void GuiTemp::Describe(engine::TypeBuilder<GuiTemp>& t) {
    t.Field("BrannicPro", &GuiTemp::BrannicPro)
        .Field("imgs", &GuiTemp::imgs)
        .Field("level", &GuiTemp::level)
        .Field("ButtonClicked", &GuiTemp::ButtonClicked)
        .Field("sensitivitySlider", &GuiTemp::sensitivitySlider)
        .Field("ProjectLeader", &GuiTemp::ProjectLeader)
        .Field("Designer", &GuiTemp::Designer)
        .Field("Programmer", &GuiTemp::Programmer)
        .Field("LevelLoader", &GuiTemp::LevelLoader)
        .Field("GameStyle", &GuiTemp::GameStyle)
        .Method("OnBackButtonPressed", &GuiTemp::OnBackButtonPressed)
        .Method("NextLevel", &GuiTemp::NextLevel);
}

}  // namespace game
