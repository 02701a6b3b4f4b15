#pragma once
#include "game/core/WeaponID.h"

namespace game {

/// The per-level time targets: which level slot is played and each slot's time to beat. The
/// level's time keeper offers itself when it wakes; the first live one is the instance.
class ILevelTimes {
public:
    virtual ~ILevelTimes() = default;
    virtual void SetLevelIndex(int slot) = 0;
    virtual int LevelIndex() = 0;
    /// False (and nothing read) when the slot is outside the targets.
    virtual bool TimeToBeat(int slot, int& minutes, int& seconds) = 0;
    /// False when the slot is outside the targets.
    virtual bool SetTimeToBeat(int slot, int minutes, int seconds) = 0;
    /// Stores `id` as the permanent-weapon reward of slot `index`.
    virtual void SetWeaponWonID(int index, WeaponID id) {
        (void)index;
        (void)id;
    }

    static ILevelTimes* instance();
    static void Offer(ILevelTimes* times);
};

}  // namespace game
