#include "game/weapons/PowerUp.h"

#include "engine/prefs/Prefs.h"

namespace game {

void PowerUp::Load() {
    bullet = engine::Prefs::GetInt("bulletBonus");
    bulletRIP = engine::Prefs::GetInt("bulletRIPBonus");
    armor = engine::Prefs::GetInt("armorBonus");
    speed = engine::Prefs::GetInt("speedBonus");
    engine::Prefs::Save();
}

void PowerUp::Save() {
    engine::Prefs::SetInt("bulletBonus", bullet);
    engine::Prefs::SetInt("bulletRIPBonus", bulletRIP);
    engine::Prefs::SetInt("armorBonus", armor);
    engine::Prefs::SetInt("speedBonus", speed);
    engine::Prefs::Save();
}

void PowerUp::Reset() {
    bullet = bulletRIP = armor = speed = 0;
    Save();
}

}  // namespace game
