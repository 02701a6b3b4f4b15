/*
 * Defines an enumeration with fixed numbers and registers a name for each value, so that generic
 * code can turn one into the other. The two lists are kept in step by hand and must change
 * together.
 */
#pragma once
#include "engine/reflect/EnumNames.h"

namespace game {

/// The template layouts the project's objects went through, by generation.
enum class RecognizedType {
    // Zero, so a value-initialised variable starts as unrecognised.
    Unrecognized = 0,
    C10Enemy = 1,
    // The numbers do not follow the generations: C16Enemy is 3 but C18Enemy is 2, so do not
    // compare values to find the newer layout.
    C18Enemy = 2,
    C16Enemy = 3,
    C10WeaponPickup = 4,
    C17WeaponPickup = 5,
    C18WeaponPickup = 6,
    C10AmmoPickup = 7,
    C17AmmoPickup = 8,
    C20AmmoPickup = 9,
    C10HealthPickup = 10,
    C20HealthPickup = 11,
    C10AmmoPickupStyle2 = 12,
    C17AmmoPickupStyle2 = 13,
    C10ExplosiveBarrel = 14,
    C16ExplosiveBarrelType2 = 15,
    C18SpiderBot = 16,
    C18_1SpiderBot = 17,
    C16SpiderBot = 18,
    C18aSpiderBot = 19,
    C16_3SpiderBot = 20,
    C10SpiderBot = 21,
    C10Ragdoll = 22,
    C10Pickup_Shotgun = 23,
};

}  // namespace game

// Repeats each number from the enumeration, so renumbering a value means editing its pair here
// too.
VANTREL_ENUM_NAMES(game::RecognizedType, {0, "Unrecognized"}, {1, "C10Enemy"}, {2, "C18Enemy"},
                   {3, "C16Enemy"}, {4, "C10WeaponPickup"}, {5, "C17WeaponPickup"}, {6, "C18WeaponPickup"},
                   {7, "C10AmmoPickup"}, {8, "C17AmmoPickup"}, {9, "C20AmmoPickup"}, {10, "C10HealthPickup"},
                   {11, "C20HealthPickup"}, {12, "C10AmmoPickupStyle2"}, {13, "C17AmmoPickupStyle2"},
                   {14, "C10ExplosiveBarrel"}, {15, "C16ExplosiveBarrelType2"}, {16, "C18SpiderBot"},
                   {17, "C18_1SpiderBot"}, {18, "C16SpiderBot"}, {19, "C18aSpiderBot"},
                   {20, "C16_3SpiderBot"}, {21, "C10SpiderBot"}, {22, "C10Ragdoll"},
                   {23, "C10Pickup_Shotgun"})
