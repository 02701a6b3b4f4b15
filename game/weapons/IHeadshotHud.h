#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// The HUD marker shown when a head shot lands. The UI root implements it and registers in the
/// service locator; the marker hides itself.
class IHeadshotHud {
public:
    virtual ~IHeadshotHud() = default;
    /// The head-shot canvas object, or nullptr.
    virtual engine::GameObject* HeadshotCanvas() = 0;

    /// The first live locator entry that implements this.
    static IHeadshotHud* FromLocator();
};

}  // namespace game
