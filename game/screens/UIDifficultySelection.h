#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/core/IPopup.h"

namespace game {

class DynamicDifficultyManager;
class UIButton;
class UIDifficultyButton;

/// The difficulty popup shown after a level: it describes the next level (enemies, the permanent
/// weapon and its time), lets the player pick a difficulty and starts that level. A back-key popup.
class UIDifficultySelection : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(UIDifficultySelection, engine::MonoBehaviour)

    /// The level being played (1 to 12); the popup describes table entry `level`, the next level.
    int level = 0;
    engine::Ref<DynamicDifficultyManager> manager;
    engine::Ref<engine::Text> title, content1, content2;
    engine::Ref<engine::Image> imageWeapon;
    engine::Ref<UIButton> playButton, closeButton;
    /// Easy, medium, hard.
    std::vector<engine::Ref<UIDifficultyButton>> difficultyButton;

    void Open();
    /// Loads the next level's scene; after the last level it returns to the second map.
    void Play();
    void SetMode(int mode);
    /// Hides the popup and goes back to "LevelSelect" behind the overlay.
    void Close();
    void RemovePopup() override { Close(); }

    /// The scene of mission level `number`: "Level1".."Level6", then "LevelExt-1".."LevelExt-6";
    /// empty outside 1 to 12.
    static std::string LevelScene(int number);

    static void Describe(engine::TypeBuilder<UIDifficultySelection>& t);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Highlight(int mode);
    int playHandler = 0, closeHandler = 0;
};

}  // namespace game
