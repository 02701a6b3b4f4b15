#pragma once
#include "engine/core/Log.h"
#include "game/core/WeaponID.h"
#include "game/devtools/ProxyOf.h"
#include "game/weapons/AmmoPickup.h"

namespace game {

/// The ammunition pickup: the weapon, its slot number and the rounds given.
class AmmoPickupC17Proxy : public ProxyOf<AmmoPickupC17Proxy, AmmoPickupC17> {
public:
    static constexpr const char* kClassName = "AmmoPickupC17Proxy";

    WeaponID weaponID = WeaponID::Unarmed;
    int weaponNumber = 0;
    int ammoToAdd = 1;

    static auto Fields() {
        return std::make_tuple(std::pair{"weaponID", &AmmoPickupC17Proxy::weaponID},
                               std::pair{"weaponNumber", &AmmoPickupC17Proxy::weaponNumber},
                               std::pair{"ammoToAdd", &AmmoPickupC17Proxy::ammoToAdd});
    }
    void Capture(AmmoPickupC17& c) {
        weaponID = c.weaponID;
        weaponNumber = c.weaponNumber;
        ammoToAdd = c.ammoToAdd;
        Report("Input", c);
    }
    void Paste(AmmoPickupC17& c) const {
        c.weaponID = weaponID;
        c.weaponNumber = weaponNumber;
        c.ammoToAdd = ammoToAdd;
        Report("Output", c);
    }

private:
    static void Report(const char* side, const AmmoPickupC17& c) {
        engine::Log::Info(engine::Fmt::Format("{0}: weaponID {1}, Number: {2}, ammo {3}", side,
                                              std::string(engine::EnumToName(c.weaponID)), c.weaponNumber,
                                              c.ammoToAdd));
    }
};

}  // namespace game
