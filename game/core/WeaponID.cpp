/*
 * Looks the name up in the table registered beside the enumeration.
 */
#include "game/core/WeaponID.h"

namespace game {

std::string WeaponIDName(WeaponID id) { return std::string(engine::EnumToName(id)); }

}  // namespace game
