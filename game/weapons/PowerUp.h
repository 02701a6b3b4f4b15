#pragma once
#include "engine/reflect/EnumNames.h"

namespace game {

/// The power-ups the player owns until a death that is not continued. Each flag is 1 when owned.
class PowerUp {
public:
    enum class Type { bullet = 0, bulletRIP = 1, armor = 2, speed = 3, none = 4 };

    static inline int bullet = 0;
    static inline int bulletRIP = 0;
    /// Damage taken × (1 − 0.33 × armor).
    static inline int armor = 0;
    /// Speeds × (1 + speedIncreasePercentage × speed) and sprint without stamina.
    static inline int speed = 0;
    static inline float speedIncreasePercentage = 0.25f;

    static inline bool m_PlayerDied = false;
    static inline bool m_NoPowerUp = false;
    static inline bool m_WaitedForPlay = false;

    /// The four flags from "bulletBonus", "bulletRIPBonus", "armorBonus", "speedBonus".
    static void Load();
    static void Save();
    /// Clears the four flags and saves them.
    static void Reset();
    /// `m_NoPowerUp` = nothing is owned.
    static void NoPowerUp() { m_NoPowerUp = bullet + bulletRIP + armor + speed <= 0; }
    static bool GetNoPowerUp() { return m_NoPowerUp; }
    static void WaitedForPlay() { m_WaitedForPlay = true; }
    static void PlayerDied() { m_PlayerDied = true; }
};

}  // namespace game

VANTREL_ENUM_NAMES(game::PowerUp::Type, {0, "bullet"}, {1, "bulletRIP"}, {2, "armor"}, {3, "speed"},
                   {4, "none"})
