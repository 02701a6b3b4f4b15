#pragma once

namespace game {

/// The save-me popup's continue logic as the level's kill volumes see it; the online layer
/// implements it.
class ISaveLife {
public:
    virtual ~ISaveLife() = default;
    /// The player fell out of the level: a continue puts him back at the start.
    virtual void FallingDown() = 0;
};

}  // namespace game
