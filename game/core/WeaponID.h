/*
 * Defines the weapon numbers, how many there are, and the text registered for each. The number is
 * the stored form and the text goes into preference keys, so both are persistent data. The
 * enumeration, the count and the name table are kept in step by hand: a new weapon takes the next
 * free number and has to be entered in all three.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/reflect/EnumNames.h"

namespace game {

/// Weapon identifiers. Stored as 32-bit integers; the value names are words of preference keys, so
/// they must never be renamed. AK47 and AK_47 are two different weapons.
enum class WeaponID : std::int32_t {
    // Zero is also what a value-initialised WeaponID holds, so such a variable means Unarmed.
    Unarmed = 0,
    Machete = 1,
    M1911 = 2,
    Shotgun = 3,
    MP5 = 4,
    AK47 = 5,
    M4 = 6,
    Sniper = 7,
    Sword = 8,
    Bow = 9,
    WandFire = 10,
    WandIce = 11,
    WandLightning = 12,
    WandEarth = 13,
    WandArcane = 14,
    WandShadow = 15,
    WandWind = 16,
    WandWater = 17,
    WandLight = 18,
    WandLife = 19,
    Saber = 20,
    TommyGun = 21,
    SwatRifle = 22,
    Crossbow = 23,
    Glock = 24,
    LaserCannon = 25,
    ArmySniper = 26,
    FireBow = 27,
    IceBow = 28,
    PlasmaBow = 29,
    AUG = 30,
    SCAR = 31,
    HuntingRifle = 32,
    Barrett50 = 33,
    RedSword = 34,
    BlueSword = 35,
    GreenSaber = 36,
    EMGun = 37,
    PulseRifle = 38,
    RayPistol = 39,
    PlasmaGun = 40,
    FusionGun = 41,
    RayBlaster = 42,
    ProtonRifle = 43,
    RailGun = 44,
    DualBlade = 45,
    LugerPistol = 46,
    RepeatingCrossbow = 47,
    Musket = 48,
    Katana = 49,
    SimpleCrossbow = 50,
    Handgun9mm = 51,
    // Its registered text keeps the underscore, which is what separates its preference keys from
    // those of value 5.
    AK_47 = 52,
    M15 = 53,
    MiniUzi = 54,
    HeavyShotgun = 55,
    GrenadeLauncher = 56
};

// One more than the highest value: 56 + 1 = 57. It matches the number of weapons only while the
// values run from 0 without gaps.
inline constexpr int kWeaponIDCount = 57;

/// The value's name as preference keys use it; empty for a value outside the enumeration.
std::string WeaponIDName(WeaponID id);

}  // namespace game

// Pairs are matched by number, so each number here must equal its enumerator's value; a wrong one
// would give a weapon another weapon's name.
VANTREL_ENUM_NAMES(game::WeaponID, {0, "Unarmed"}, {1, "Machete"}, {2, "M1911"}, {3, "Shotgun"}, {4, "MP5"},
                   {5, "AK47"}, {6, "M4"}, {7, "Sniper"}, {8, "Sword"}, {9, "Bow"}, {10, "WandFire"},
                   {11, "WandIce"}, {12, "WandLightning"}, {13, "WandEarth"}, {14, "WandArcane"},
                   {15, "WandShadow"}, {16, "WandWind"}, {17, "WandWater"}, {18, "WandLight"},
                   {19, "WandLife"}, {20, "Saber"}, {21, "TommyGun"}, {22, "SwatRifle"}, {23, "Crossbow"},
                   {24, "Glock"}, {25, "LaserCannon"}, {26, "ArmySniper"}, {27, "FireBow"}, {28, "IceBow"},
                   {29, "PlasmaBow"}, {30, "AUG"}, {31, "SCAR"}, {32, "HuntingRifle"}, {33, "Barrett50"},
                   {34, "RedSword"}, {35, "BlueSword"}, {36, "GreenSaber"}, {37, "EMGun"}, {38, "PulseRifle"},
                   {39, "RayPistol"}, {40, "PlasmaGun"}, {41, "FusionGun"}, {42, "RayBlaster"},
                   {43, "ProtonRifle"}, {44, "RailGun"}, {45, "DualBlade"}, {46, "LugerPistol"},
                   {47, "RepeatingCrossbow"}, {48, "Musket"}, {49, "Katana"}, {50, "SimpleCrossbow"},
                   {51, "Handgun9mm"}, {52, "AK_47"}, {53, "M15"}, {54, "MiniUzi"}, {55, "HeavyShotgun"},
                   {56, "GrenadeLauncher"})
