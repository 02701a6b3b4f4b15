#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/imgui/GUIStyle.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class TimeManager;

/// An older one-object screen drawn with the immediate-mode GUI; the scene picks its page. The
/// score page reports the kills and the level timer and records the permanent weapon won.
class GuiTemp : public engine::MonoBehaviour {
    VANTREL_TYPE(GuiTemp, engine::MonoBehaviour)

    enum class Level {
        Menu = 0,
        Score = 1,
        Credits = 2,
        Settings = 3,
        LevelSelect = 4,
        GameOver = 5,
        Store = 6
    };

    /// Scene value, then the stored flag; when set the next-level load goes through the loading object.
    bool BrannicPro = false;
    /// Pictures and image buttons; indices 0, 5, 6, 10, 12, 13 and 15 are drawn.
    std::vector<engine::Ref<engine::Texture2D>> imgs;
    Level level = Level::Menu;
    engine::Ref<engine::AudioClip> ButtonClicked;
    /// The stored "Sensitivity".
    float sensitivitySlider = 0.0f;
    std::string ProjectLeader, Designer, Programmer;
    /// Layout units in pixels, taken when the object is created.
    float marg_x = 0.0f, marg_y = 0.0f, pos_x = 0.0f, pos_y = 0.0f;
    int width_x = 0, height_y = 0;
    /// The object named "LoadingObject"; receives "LoadNextLevel".
    engine::Ref<engine::GameObject> LevelLoader;
    /// The start power-up offer is still open.
    bool startingOffer = true;
    /// This level's permanent weapon was won on time before.
    bool m_ClockAlreadyBeaten = false;
    /// The style of every text.
    engine::GUIStyle GameStyle;

    static inline const std::string kWeaponWon = "WeaponWon";

    /// The menu page quits when `canExit`; score and game over go to the map; credits and level
    /// select to the menu.
    void OnBackButtonPressed(bool canExit);
    /// Plays the clip, then loads `levelName` after 0.8 of its length.
    engine::Routine MyDelay(std::string levelName, engine::AudioClip* clip);
    /// The score page's button: loads the level stored under "NextLevel", once.
    void NextLevel();

    static void Describe(engine::TypeBuilder<GuiTemp>& t);

protected:
    void OnGUI() override;

private:
    void Awake() override;
    void Start() override;

    void DrawScore();
    void DrawTimerLines(float x, float w, float h);
    void ShowLevels();
    /// imgs[index], or none with one logged error when the scene has no such picture.
    engine::Ref<engine::Texture> Image(size_t index);
    void PlayClick();
    static TimeManager* Times();

    engine::Ref<engine::GameObject> levels;
    int levelIndex = -1;
    bool weaponWonRecorded = false;
    bool nextLevelRequested = false;
    LogOnce missing;
};

}  // namespace game

VANTREL_ENUM_NAMES(game::GuiTemp::Level, {0, "Menu"}, {1, "Score"}, {2, "Credits"}, {3, "Settings"},
                   {4, "LevelSelect"}, {5, "GameOver"}, {6, "Store"})
