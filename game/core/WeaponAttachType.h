#pragma once
#include "engine/reflect/EnumNames.h"

namespace game {

/// The slot an attachment model occupies on a weapon; the names are words of preference keys.
enum class WeaponAttachType { None = 0, Clip = 1, Scope = 2, Muzzle = 3, Other = 4 };

}  // namespace game

VANTREL_ENUM_NAMES(game::WeaponAttachType, {0, "None"}, {1, "Clip"}, {2, "Scope"}, {3, "Muzzle"},
                   {4, "Other"})
