#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

class DynamicDifficultyManager;
class LevelInfoManager;
class LevelSelected;
class UIManager;

/// Runs a level-select map: reads the unlocked levels and stars, plays one unlock animation, lets
/// the player pick a platform and a difficulty, and starts the level behind the loading overlay.
/// The first map holds levels 1 to 6, the second levels 7 to 12.
class NewLevelSelectManager : public engine::MonoBehaviour {
    VANTREL_TYPE(NewLevelSelectManager, engine::MonoBehaviour)

    static inline engine::Ref<NewLevelSelectManager> instance;

    bool isSecondLevelSelect = false;
    std::vector<engine::Ref<engine::BoxCollider>> platformsCollider;
    engine::Ref<LevelInfoManager> levelInfoManager;
    engine::Ref<engine::Animator> cameraAnimator, missionInfoAnimator;
    float timeToStartNewAnimation = 0.5f;
    /// Platform 1 first.
    std::vector<engine::Ref<LevelSelected>> levelsInScene;
    std::vector<engine::Ref<engine::GameObject>> unlockedAnimations;
    /// [0] empty star, [1] earned star.
    std::vector<engine::Ref<engine::Sprite>> starsSprites;
    /// Star images per platform, each as long as the first.
    std::vector<engine::Ref<engine::Image>> starsLevel1, starsLevel2, starsLevel3, starsLevel4, starsLevel5,
        starsLevel6;
    /// Easy, medium, hard.
    std::vector<engine::Ref<engine::GameObject>> difficultyButtons;
    engine::Color difficultyBtnSelectedColor = engine::Color::yellow();
    engine::Color difficultyOutlineSelectedColor = engine::Color::white();
    engine::Color difficultyBtnNormalColor = engine::Color::white();
    engine::Color difficultyOutlineNormalColor = engine::Color::black();
    engine::Ref<engine::Text> earnedCubes;
    int level = 1;
    bool isSecondScreen = false;
    bool alreadyPlayShowInfo = false;
    std::string levelUnlockKey;
    int selectedDifficulty = 1;
    engine::Ref<DynamicDifficultyManager> dynamicDifficultyManager;
    engine::Ref<UIManager> uiManager;
    /// The last unlocked level of this map found at start (0 when only level 1 is open).
    int lastUnlocked = 0;

    void NextLevel();
    void PreviousLevel();
    void SetLevel(int platform, bool secondScreen);
    void CloseInfoCanvas();
    void SelectEasyMode() { SelectDifficulty(0); }
    void SelectMediumMode() { SelectDifficulty(1); }
    void SelectHardMode() { SelectDifficulty(2); }
    void StartLevel();
    void GetLeaderboardData();
    void BackToMenu();
    void ChangeLevelSelectScreen(int screen);

    /// The entry of the unlock animations to switch on for last unlocked level `last`, or -1.
    static int UnlockAnimationIndex(bool secondMap, int last, bool gameFinished);
    /// The level number of platform `platform` on this map.
    int LevelNumber(int platform) const { return isSecondLevelSelect ? platform + 6 : platform; }

    static void Describe(engine::TypeBuilder<NewLevelSelectManager>& t);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    std::vector<engine::Ref<engine::Image>>* StarsOf(int platform);
    void Unlocks();
    void Stars();
    void SelectDifficulty(int difficulty);
    void SetColliders(bool on);
    bool PlatformLocked(int platform) const;
    void SelectedLevel(int value);
    engine::Routine StartNewAnimation();
    engine::Routine WaitAndStartLevel();
};

}  // namespace game
