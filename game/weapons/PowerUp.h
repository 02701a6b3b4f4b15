#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/reflect/EnumNames.h"

namespace game {

class PowerUpManager;

/// The power-ups the player owns until a death that is not continued, the random choice of the
/// daily offer and the older immediate-mode start offer. Each flag is 1 when owned.
class PowerUp {
public:
    enum class Type { bullet = 0, bulletRIP = 1, armor = 2, speed = 3, none = 4 };

    /// Weights of the random choice.
    struct Probability {
        static inline float bullet = 20.0f;
        static inline float bulletRIP = 10.0f;
        static inline float armor = 20.0f;
        static inline float speed = 20.0f;
        static inline float none = 30.0f;
    };

    static inline int bullet = 0;
    static inline int bulletRIP = 0;
    /// Damage taken × (1 − 0.33 × armor).
    static inline int armor = 0;
    /// Speeds × (1 + speedIncreasePercentage × speed) and sprint without stamina.
    static inline int speed = 0;
    static inline float speedIncreasePercentage = 0.25f;

    // State of the immediate-mode offer.
    static inline bool buttonPressed = false;
    static inline bool powerUpChosen = false;
    /// Seconds since the scene loaded when the congratulation began; 0 = not begun.
    static inline float congratsStartTime = 0.0f;

    static inline bool m_PlayerDied = false;
    static inline bool m_NoPowerUp = false;
    static inline bool m_WaitedForPlay = false;

    static inline engine::Ref<PowerUpManager> powerUpManager;
    static inline Type powerUpOffered = Type::none;

    /// Draws one immediate-mode button and tells whether it was pressed this pass. Without an
    /// immediate-mode GUI no button is drawn and none is ever pressed.
    using ButtonDrawer = std::function<bool(const engine::Rect& area, const std::string& label)>;
    static inline ButtonDrawer button;

    /// The four flags from "bulletBonus", "bulletRIPBonus", "armorBonus", "speedBonus".
    static void Load();
    static void Save();
    /// Clears the four flags and saves them.
    static void Reset();
    /// A power-up not yet owned, drawn by weight; `none` when all are owned or both offers of
    /// today were declined.
    static Type ChoosePowerUp(bool noneIsOption);
    /// The older menu's start offer, called on every GUI pass; true once the offer is over. It
    /// writes the store only when a value changes.
    static bool OfferStartPowerUp();
    /// `m_NoPowerUp` = nothing is owned.
    static void NoPowerUp() { m_NoPowerUp = bullet + bulletRIP + armor + speed <= 0; }
    static bool GetNoPowerUp() { return m_NoPowerUp; }
    static void WaitedForPlay() { m_WaitedForPlay = true; }
    static void PlayerDied() { m_PlayerDied = true; }

    /// Day of the year of the device's local date, 1 to 366.
    static int Today();
    static inline std::function<int()> clock;
    /// Sets the owned flag of `type` (nothing for `none`).
    static void Grant(Type type);
    static bool Owned(Type type);

private:
    static void ReadFlags();
};

}  // namespace game

VANTREL_ENUM_NAMES(game::PowerUp::Type, {0, "bullet"}, {1, "bulletRIP"}, {2, "armor"}, {3, "speed"},
                   {4, "none"})
