#pragma once

namespace game {

/// The level's score keeper as the spider-bots see it: whether the level has ended. The score
/// keeper above the enemies implements it and registers in the service locator.
class ILevelEndState {
public:
    virtual ~ILevelEndState() = default;
    virtual bool HasLevelEnded() const = 0;

    /// Whether the level has ended; a scene without a score keeper has not.
    static bool Ended();
};

}  // namespace game
