#pragma once

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// What the level end needs of the HUD text holder: the level and enemy labels during play and
/// the level-complete texts and weapon picture. The holder offers itself when it wakes; the first
/// live one is the instance. Every getter may answer nullptr.
class ILevelEndHud {
public:
    virtual ~ILevelEndHud() = default;
    virtual engine::Text* LevelText() = 0;
    virtual engine::Text* EnemyText() = 0;
    virtual engine::Text* LevelCompleteEnemyText() = 0;
    virtual engine::Text* LevelCompleteTimerText() = 0;
    virtual engine::Text* LevelCompletedInTimeText() = 0;
    virtual engine::Text* LevelCompleteWeaponText() = 0;
    /// The level-complete canvas that the level end keeps hidden during play.
    virtual engine::GameObject* LevelCompleteCanvas() = 0;
    /// Shows the permanent weapon of `slot`, in colour when `unlocked`, else grey.
    virtual void SetCongratsWeapon(int slot, bool unlocked) = 0;

    static ILevelEndHud* instance();
    static void Offer(ILevelEndHud* hud);
};

}  // namespace game
