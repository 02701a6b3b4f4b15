#pragma once

namespace game {

/// The level's score keeper as collected cubes see it. The score keeper above the player
/// implements it and registers in the service locator.
class IEnemyBlockScore {
public:
    virtual ~IEnemyBlockScore() = default;
    /// One more enemy cube collected.
    virtual void SetEnemyBlockPoints() = 0;

    /// The first live locator entry that implements this.
    static IEnemyBlockScore* FromLocator();
};

}  // namespace game
