/*
 * Runs a level-select map of six platforms, from stored progress to the load of the chosen scene.
 * Start turns the saved unlocks and stars into the map's look. A platform click arrives in
 * SetLevel, which moves the camera and fills the mission panel; stepping to a neighbour, closing
 * the panel and picking a difficulty then work on the shared level and selectedDifficulty.
 * StartLevel checks the lock, hands over the difficulty and leaves the scene load to a delayed
 * routine. alreadyPlayShowInfo remembers that the panel is open, and the platform colliders are
 * off during that time.
 */
#include "game/screens/NewLevelSelectManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Outline.h"
#include "game/core/SceneManagement.h"
#include "game/flow/DynamicDifficultyManager.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"
#include "game/screens/LevelInfoManager.h"
#include "game/screens/LevelSelected.h"
#include "game/weapons/BlockCurrency.h"

namespace game {

namespace {
constexpr int kPlatforms = 6;

// An index past the last child is ignored, so a UI object with fewer children is accepted. The
// caller must pass a live manager.
void ChildActive(UIManager* ui, int index, bool on) {
    engine::Transform* t = ui->transform();
    if (index < t->childCount()) t->GetChild(index)->gameObject()->SetActive(on);
}
}  // namespace

// The first manager keeps the shared reference; a later one does not replace it.
void NewLevelSelectManager::Awake() {
    if (!instance) instance = engine::Ref<NewLevelSelectManager>(this);
}

// Clears the shared reference only when it points to this object, so destroying a second manager
// leaves the first one registered.
void NewLevelSelectManager::OnDestroy() {
    if (instance.Alive() == this) instance = {};
}

void NewLevelSelectManager::Start() {
    // The panel and the platforms need to know their map before any selection: the panel picks its
    // list slot by this flag and the platforms pass it back in SetLevel.
    if (LevelInfoManager* info = levelInfoManager.Alive()) info->isSecondScreen = isSecondLevelSelect;
    for (auto& platform : levelsInScene)
        if (LevelSelected* p = platform.Alive()) p->isSecondScreen = isSecondLevelSelect;
    // Only missing keys are written, so progress already stored is kept.
    for (const char* key : {"UnlockedLevel2", "UnlockedLevel3", "UnlockedLevel4", "UnlockedLevel5", "UnlockedLevel6",
                            "GameFinished"})
        if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, 0);
    Unlocks();
    Stars();
    // The normal colours are sampled from the first button before SelectDifficulty runs, because
    // that call paints every unchosen button with them.
    if (!difficultyButtons.empty())
        if (engine::GameObject* easy = difficultyButtons[0].Alive()) {
            if (auto* image = easy->GetComponent<engine::Image>()) difficultyBtnNormalColor = image->color;
            if (auto* outline = easy->GetComponent<engine::Outline>()) difficultyOutlineNormalColor = outline->effectColor;
        }
    // Index 1 is the choice whenever the map opens, the panel closes or another platform is
    // stepped to.
    SelectDifficulty(1);
    if (engine::Text* cubes = earnedCubes.Alive()) cubes->text = std::to_string(BlockCurrency::Balance());
    dynamicDifficultyManager = engine::Ref<DynamicDifficultyManager>(engine::FindObjectOfType<DynamicDifficultyManager>());
    if (!uiManager) uiManager = UIManager::instance;
    if (UIManager* ui = uiManager.Alive()) {
        ChildActive(ui, 0, false);
        ChildActive(ui, 1, false);
    }
    engine::Prefs::Save();
}

// Picks the entry of unlockedAnimations for the last unlocked level, or -1 for none. On the first
// map 0 gives entry 0 and levels 2 to 5 give entries 1 to 4, so level 3 gives 2; levels 1 and 6
// give none. On the second map levels 7 to 11 give entries 0 to 4, and 12 gives entry 11 until the
// game is finished.
int NewLevelSelectManager::UnlockAnimationIndex(bool secondMap, int last, bool gameFinished) {
    if (!secondMap) {
        if (last == 0) return 0;
        if (last >= 2 && last <= 5) return last - 1;
        return -1;
    }
    if (last >= 7 && last <= 11) return last - 7;
    if (last == 12) return gameFinished ? -1 : 11;
    return -1;
}

void NewLevelSelectManager::Unlocks() {
    lastUnlocked = 0;
    for (int i = 0; i < kPlatforms; ++i) {
        int number = LevelNumber(i + 1);
        levelUnlockKey = engine::Fmt::Format("levelUnlocked{0}", number);
        // A platform without the stored flag is passed over and keeps the lock state it already
        // has.
        if (engine::Prefs::GetInt(levelUnlockKey, 0) != 1) continue;
        if (i < static_cast<int>(levelsInScene.size()))
            if (LevelSelected* p = levelsInScene[static_cast<size_t>(i)].Alive()) p->UnlockLevel();
        // Later platforms overwrite earlier ones, so gaps do not matter: with platforms 1 and 3
        // unlocked, the number of platform 3 remains. It is recorded even when the scene has no
        // object for that platform.
        lastUnlocked = number;
    }
    // The stored map choice only ever rises: a visit of the first map must not send the game back
    // there once later levels are open.
    if (lastUnlocked > engine::Prefs::GetInt("lastUnlockedLevel", 0)) engine::Prefs::SetInt("lastUnlockedLevel", lastUnlocked);
    engine::Log::Info(engine::Fmt::Format("LastUnlockedLevel {0}", lastUnlocked), this);
    int entry = UnlockAnimationIndex(isSecondLevelSelect, lastUnlocked, engine::Prefs::GetInt("GameFinished", 0) == 1);
    // The bounds check covers both the -1 result and a scene list with fewer animations.
    if (entry >= 0 && entry < static_cast<int>(unlockedAnimations.size()))
        if (engine::GameObject* animation = unlockedAnimations[static_cast<size_t>(entry)].Alive())
            animation->SetActive(true);
}

// Returns null outside 1 to 6. Stars loops over exactly that range and uses the pointer unchecked,
// so a change to kPlatforms needs matching cases here.
std::vector<engine::Ref<engine::Image>>* NewLevelSelectManager::StarsOf(int platform) {
    switch (platform) {
        case 1: return &starsLevel1;
        case 2: return &starsLevel2;
        case 3: return &starsLevel3;
        case 4: return &starsLevel4;
        case 5: return &starsLevel5;
        case 6: return &starsLevel6;
        default: return nullptr;
    }
}

// Draws each platform's row with sprite 1 for an earned star and sprite 0 for the others, so both
// sprites must exist. With 2 stars earned, images 0 and 1 get sprite 1 and image 2 gets sprite 0.
void NewLevelSelectManager::Stars() {
    if (starsSprites.size() < 2) return;
    for (int p = 1; p <= kPlatforms; ++p) {
        auto* images = StarsOf(p);
        int earned = engine::Prefs::GetInt(engine::Fmt::Format("levelStars{0}", LevelNumber(p)), 0);
        // A stored value outside 1 to 3 counts as no stars.
        if (earned < 1 || earned > 3) earned = 0;
        // The first platform's row also limits the length of the other rows.
        for (size_t i = 0; i < std::min(images->size(), starsLevel1.size()); ++i)
            if (engine::Image* image = (*images)[i].Alive())
                image->sprite = starsSprites[static_cast<int>(i) < earned ? 1 : 0];
    }
}

// Repaints every button rather than just the new one, which also resets the previous choice. An
// index without a button leaves all of them normal but is still stored for StartLevel.
void NewLevelSelectManager::SelectDifficulty(int difficulty) {
    for (size_t i = 0; i < difficultyButtons.size(); ++i) {
        engine::GameObject* button = difficultyButtons[i].Alive();
        if (!button) continue;
        bool chosen = static_cast<int>(i) == difficulty;
        float scale = chosen ? 1.3f : 1.0f;
        button->transform()->SetLocalScale({scale, scale, scale});
        if (auto* image = button->GetComponent<engine::Image>())
            image->color = chosen ? difficultyBtnSelectedColor : difficultyBtnNormalColor;
        if (auto* outline = button->GetComponent<engine::Outline>())
            outline->effectColor = chosen ? difficultyOutlineSelectedColor : difficultyOutlineNormalColor;
    }
    selectedDifficulty = difficulty;
}

void NewLevelSelectManager::SetColliders(bool on) {
    for (auto& collider : platformsCollider)
        if (engine::BoxCollider* c = collider.Alive()) c->SetEnabled(on);
}

// A platform that is out of range or has no live object counts as locked, so StartLevel refuses
// it.
bool NewLevelSelectManager::PlatformLocked(int platform) const {
    if (platform < 1 || platform > static_cast<int>(levelsInScene.size())) return true;
    LevelSelected* p = levelsInScene[static_cast<size_t>(platform - 1)].Alive();
    return !p || p->GetState();
}

// The value drives the camera's animator; 0 is sent when the panel closes and before each step to
// a neighbour.
void NewLevelSelectManager::SelectedLevel(int value) {
    if (engine::Animator* camera = cameraAnimator.Alive()) camera->SetInteger("selectedLevel", value);
}

// Selects a platform and opens the panel if it is closed. With the panel already open, the camera
// and the texts change but the opening trigger is not sent again.
void NewLevelSelectManager::SetLevel(int platform, bool secondScreen) {
    level = platform;
    SelectedLevel(level);
    if (LevelInfoManager* info = levelInfoManager.Alive()) info->SetInfo(level, PlatformLocked(level));
    isSecondScreen = secondScreen;
    if (alreadyPlayShowInfo) return;
    alreadyPlayShowInfo = true;
    if (engine::Animator* panel = missionInfoAnimator.Alive()) panel->SetTrigger("showInfo");
    // Keeps the platforms behind the open panel from taking clicks until CloseInfoCanvas turns
    // their colliders back on.
    SetColliders(false);
}

// Undoes what SetLevel did on opening. Clearing the flag is what lets the next selection send the
// opening trigger again.
void NewLevelSelectManager::CloseInfoCanvas() {
    if (engine::Animator* panel = missionInfoAnimator.Alive()) panel->SetTrigger("hideInfo");
    SelectedLevel(0);
    SetColliders(true);
    alreadyPlayShowInfo = false;
    SelectDifficulty(1);
}

void NewLevelSelectManager::NextLevel() {
    SelectedLevel(0);
    // Wraps around within the map, so platform 6 is followed by 1. Locked platforms are not
    // skipped; the panel shows them as locked.
    level = level >= kPlatforms ? 1 : level + 1;
    StartRoutine("StartNewAnimation", StartNewAnimation());
}

void NewLevelSelectManager::PreviousLevel() {
    SelectedLevel(0);
    // Wraps the other way, so platform 1 goes to 6; a level of 0, with nothing selected yet, also
    // goes to 6.
    level = level < 2 ? kPlatforms : level - 1;
    StartRoutine("StartNewAnimation", StartNewAnimation());
}

// The wait separates the camera's 0 from the new number. level is read after it, so a step made
// during the wait changes which platform is shown.
engine::Routine NewLevelSelectManager::StartNewAnimation() {
    co_await engine::WaitForSeconds(timeToStartNewAnimation);
    SelectedLevel(level);
    engine::Log::Info(std::to_string(level), this);
    if (LevelInfoManager* info = levelInfoManager.Alive()) info->SetInfo(level, PlatformLocked(level));
    SelectDifficulty(1);
}

void NewLevelSelectManager::StartLevel() {
    // The panel hides its start button on a locked platform; a call from elsewhere is refused too.
    if (PlatformLocked(level)) {
        engine::Log::Error(engine::Fmt::Format("NewLevelSelectManager: platform {0} is locked", level), this);
        return;
    }
    engine::Log::Info("Starting Level...", this);
    engine::Log::Info("missionInfo...", this);
    if (engine::Animator* panel = missionInfoAnimator.Alive()) panel->SetTrigger("finishInfo");
    engine::Log::Info("DinamicDifficultyManager...", this);
    // Searches again in case Start found no manager. The level still starts without one; the
    // chosen difficulty is then passed to nobody.
    if (!dynamicDifficultyManager)
        dynamicDifficultyManager = engine::Ref<DynamicDifficultyManager>(engine::FindObjectOfType<DynamicDifficultyManager>());
    if (DynamicDifficultyManager* d = dynamicDifficultyManager.Alive())
        d->DifficultySelected(selectedDifficulty);
    else
        engine::Log::Info("DinamicDifficultyManager...not found", this);
    engine::Log::Info("WaitAndStartLevel...", this);
    StartRoutine("WaitAndStartLevel", WaitAndStartLevel());
}

// The UI manager is looked up before the wait but checked for being alive after it, since it may
// be destroyed in that second.
engine::Routine NewLevelSelectManager::WaitAndStartLevel() {
    if (!uiManager) uiManager = engine::Ref<UIManager>(engine::FindObjectOfType<UIManager>());
    co_await engine::WaitForSeconds(1.0f);
    UIManager* ui = uiManager.Alive();
    if (ui && ui->Loader()) {
        // The scene name uses the platform number on both maps: platform 3 loads "Level3" from the
        // first map and "LevelExt-3" from the second.
        std::string scene = (isSecondScreen ? "LevelExt-" : "Level") + std::to_string(level);
        ui->Loader()->LoadAsync(scene);
        engine::Log::Info(engine::Fmt::Format("Loading level {0}", level), this);
    } else {
        engine::Log::Info(isSecondScreen ? "UIManager not found, second screen" : "UIManager not found, first screen",
                          this);
    }
    if (ui) {
        // Shows child 0, which Start had hidden, and keeps child 1 hidden.
        ChildActive(ui, 0, true);
        ChildActive(ui, 1, false);
    }
}

void NewLevelSelectManager::GetLeaderboardData() {
    // The leaderboard rows are filled by the platform leaderboard layer when it is present.
    engine::Log::Info("Getting leaderboard data to the UI", this);
}

void NewLevelSelectManager::BackToMenu() { SceneManagement::Load("Menu"); }

// Any value other than 0 opens the second map's scene.
void NewLevelSelectManager::ChangeLevelSelectScreen(int screen) {
    SceneManagement::Load(screen != 0 ? "LevelSelect1" : "LevelSelect");
}

// State that changes while the map runs, such as level, lastUnlocked and selectedDifficulty, is
// not registered here.
void NewLevelSelectManager::Describe(engine::TypeBuilder<NewLevelSelectManager>& t) {
    t.Field("isSecondLevelSelect", &NewLevelSelectManager::isSecondLevelSelect)
        .Field("platformsCollider", &NewLevelSelectManager::platformsCollider)
        .Field("levelInfoManager", &NewLevelSelectManager::levelInfoManager)
        .Field("cameraAnimator", &NewLevelSelectManager::cameraAnimator)
        .Field("missionInfoAnimator", &NewLevelSelectManager::missionInfoAnimator)
        .Field("timeToStartNewAnimation", &NewLevelSelectManager::timeToStartNewAnimation)
        .Field("levelsInScene", &NewLevelSelectManager::levelsInScene)
        .Field("unlockedAnimations", &NewLevelSelectManager::unlockedAnimations)
        .Field("starsSprites", &NewLevelSelectManager::starsSprites)
        .Field("starsLevel1", &NewLevelSelectManager::starsLevel1)
        .Field("starsLevel2", &NewLevelSelectManager::starsLevel2)
        .Field("starsLevel3", &NewLevelSelectManager::starsLevel3)
        .Field("starsLevel4", &NewLevelSelectManager::starsLevel4)
        .Field("starsLevel5", &NewLevelSelectManager::starsLevel5)
        .Field("starsLevel6", &NewLevelSelectManager::starsLevel6)
        .Field("difficultyButtons", &NewLevelSelectManager::difficultyButtons)
        .Field("difficultyBtnSelectedColor", &NewLevelSelectManager::difficultyBtnSelectedColor)
        .Field("difficultyOutlineSelectedColor", &NewLevelSelectManager::difficultyOutlineSelectedColor)
        .Field("earnedCubes", &NewLevelSelectManager::earnedCubes)
        .Field("uiManager", &NewLevelSelectManager::uiManager)
        .Method("NextLevel", &NewLevelSelectManager::NextLevel)
        .Method("PreviousLevel", &NewLevelSelectManager::PreviousLevel)
        .Method("CloseInfoCanvas", &NewLevelSelectManager::CloseInfoCanvas)
        .Method("SelectEasyMode", &NewLevelSelectManager::SelectEasyMode)
        .Method("SelectMediumMode", &NewLevelSelectManager::SelectMediumMode)
        .Method("SelectHardMode", &NewLevelSelectManager::SelectHardMode)
        .Method("StartLevel", &NewLevelSelectManager::StartLevel)
        .Method("GetLeaderboardData", &NewLevelSelectManager::GetLeaderboardData)
        .Method("BackToMenu", &NewLevelSelectManager::BackToMenu)
        .Method("ChangeLevelSelectScreen", &NewLevelSelectManager::ChangeLevelSelectScreen);
}

}  // namespace game
