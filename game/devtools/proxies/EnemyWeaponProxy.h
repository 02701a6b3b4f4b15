#pragma once
#include "game/devtools/ProxyOf.h"
#include "game/enemies/base/EnemyWeapon.h"

namespace game {

/// The enemy gun's tuning record, copied as it stands. The legacy gun's retuning (the ±0.9 spread
/// and the sniper's numbers) belongs to the conversion from the legacy soldier, not to a capture,
/// which leaves both the component and the values alone.
class EnemyWeaponProxy : public ProxyOf<EnemyWeaponProxy, EnemyWeapon> {
public:
    static constexpr const char* kClassName = "EnemyWeaponProxy";

    BaseEnemyWeapon::Properties properties;

    static auto Fields() { return std::make_tuple(std::pair{"properties", &EnemyWeaponProxy::properties}); }
    void Capture(EnemyWeapon& c) { properties = c.properties; }
    void Paste(EnemyWeapon& c) const { c.properties = properties; }
};

}  // namespace game
