#pragma once
#include "engine/reflect/EnumNames.h"

namespace game {

/// Upgrade level of a weapon; compares by number. The weapon-upgrade record names it `ID`
/// (`using ID = WeaponUpgradeID;`). The names are words of preference keys.
enum class WeaponUpgradeID { None = 0, Upgrade1 = 1, Upgrade2 = 2, Upgrade3 = 3 };

}  // namespace game

VANTREL_ENUM_NAMES(game::WeaponUpgradeID, {0, "None"}, {1, "Upgrade1"}, {2, "Upgrade2"}, {3, "Upgrade3"})
