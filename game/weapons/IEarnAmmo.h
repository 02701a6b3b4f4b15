#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// The HUD's earn-ammo button as the weapon sees it; the online layer implements it.
class IEarnAmmo {
public:
    virtual ~IEarnAmmo() = default;
    /// Refills the reserve of the weapon in hand.
    virtual void RewardAmmo() = 0;
    /// The button's object, hidden while the weapon has rounds or there is no internet.
    virtual engine::GameObject* ButtonObject() = 0;
};

}  // namespace game
