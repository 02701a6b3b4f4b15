#pragma once

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class Joystick;

/// The gameplay HUD holder as the player sees it: the movement stick, the crosshair and the tap
/// icon with its label and sprites. The HUD holder implements it.
class IGameplayHud {
public:
    virtual ~IGameplayHud() = default;
    /// The on-screen movement stick, or nullptr.
    virtual Joystick* GetJoystick() = 0;
    virtual engine::GameObject* Crosshairs() = 0;
    virtual engine::Image* TapIcon() = 0;
    virtual engine::GameObject* TapLabel() = 0;
    /// Shown for something to pick up or use.
    virtual engine::Sprite* TapSprite() = 0;
    /// Shown for a weapon that would replace the one in hand.
    virtual engine::Sprite* SwapSprite() = 0;
    /// The crosshair shown for a moment after a hit on an enemy, or nullptr.
    virtual engine::GameObject* CrosshairsHit() { return nullptr; }

    /// The first live locator entry that implements this.
    static IGameplayHud* FromLocator();
    /// The first live component of the loaded scenes that implements this.
    static IGameplayHud* FindInScene();
};

}  // namespace game
