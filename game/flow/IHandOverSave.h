#pragma once

namespace game {

/// The cross-app hand-over save as the level end sees it: the persistent save of the online layer
/// implements it and offers itself; without one the hand-over is skipped.
class IHandOverSave {
public:
    virtual ~IHandOverSave() = default;
    /// Level 6, the last of the first map, was won.
    virtual void Level6Finished() = 0;

    static IHandOverSave* instance();
    static void Offer(IHandOverSave* save);
};

}  // namespace game
