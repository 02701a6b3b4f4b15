/*
 * Names the weapon classes under fixed numbers and gives the engine a matching table of number and
 * name.
 */
#pragma once
#include "engine/reflect/EnumNames.h"

namespace game {

/// The class of a weapon template.
enum class WeaponType {
    None = 0,
    Bullpup = 1,
    AssaultRifle = 2,
    BattleRifles = 3,
    MultipleBarrel = 4,
    Pistols = 5,
    Revolvers = 6,
    SubmachineGuns = 7,
    Carbines = 8,
    Shotguns = 9,
    SniperRifles = 10,
    MachineGuns = 11,
    RecoillessRifles = 12,
    GrenadeLaunchers = 13,
    BlowForward = 14
};

}  // namespace game

// Repeats the enumerators' numbers by hand, so adding or renumbering one means changing both
// lists.
VANTREL_ENUM_NAMES(game::WeaponType, {0, "None"}, {1, "Bullpup"}, {2, "AssaultRifle"}, {3, "BattleRifles"},
                   {4, "MultipleBarrel"}, {5, "Pistols"}, {6, "Revolvers"}, {7, "SubmachineGuns"},
                   {8, "Carbines"}, {9, "Shotguns"}, {10, "SniperRifles"}, {11, "MachineGuns"},
                   {12, "RecoillessRifles"}, {13, "GrenadeLaunchers"}, {14, "BlowForward"})
