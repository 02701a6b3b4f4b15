/*
 * Moves a legacy soldier gun's eleven tuning values between an NPCAttack component and a plain
 * record. Capture and Paste are mirror images, and Fields pairs each member with its name.
 */
#pragma once
#include "game/devtools/ProxyOf.h"
#include "game/enemies/soldier/NPCAttack.h"

namespace game {

/// The legacy soldier gun's tuning.
class NPCAttackProxy : public ProxyOf<NPCAttackProxy, NPCAttack> {
public:
    static constexpr const char* kClassName = "NPCAttackProxy";

    float range = 100.0f;
    float inaccuracy = 0.5f;
    float fireRate = 0.097f;
    int burstShots = 0;
    int randomShots = 0;
    float force = 20.0f;
    float damage = 10.0f;
    int bulletsPerClip = 50;
    // The count is copied as it stands at capture, so pasting winds it back: captured at 90 and
    // since changed to 40, it is 90 again after the paste.
    int ammo = 150;
    float reloadTime = 1.75f;
    float flashTime = 0.02f;

    static auto Fields() {
        // The name strings are typed apart from the member pointers, so renaming a member does not
        // change its listed name. A new setting needs four edits: the member, its pair here, and a
        // line in both Capture and Paste; left out of Paste, it would be recorded but not applied.
        return std::make_tuple(
            std::pair{"range", &NPCAttackProxy::range}, std::pair{"inaccuracy", &NPCAttackProxy::inaccuracy},
            std::pair{"fireRate", &NPCAttackProxy::fireRate},
            std::pair{"burstShots", &NPCAttackProxy::burstShots},
            std::pair{"randomShots", &NPCAttackProxy::randomShots},
            std::pair{"force", &NPCAttackProxy::force}, std::pair{"damage", &NPCAttackProxy::damage},
            std::pair{"bulletsPerClip", &NPCAttackProxy::bulletsPerClip},
            std::pair{"ammo", &NPCAttackProxy::ammo}, std::pair{"reloadTime", &NPCAttackProxy::reloadTime},
            std::pair{"flashTime", &NPCAttackProxy::flashTime});
    }
    void Capture(NPCAttack& c) {
        range = c.range;
        inaccuracy = c.inaccuracy;
        fireRate = c.fireRate;
        burstShots = c.burstShots;
        randomShots = c.randomShots;
        force = c.force;
        damage = c.damage;
        bulletsPerClip = c.bulletsPerClip;
        ammo = c.ammo;
        reloadTime = c.reloadTime;
        flashTime = c.flashTime;
    }
    void Paste(NPCAttack& c) const {
        c.range = range;
        c.inaccuracy = inaccuracy;
        c.fireRate = fireRate;
        c.burstShots = burstShots;
        c.randomShots = randomShots;
        c.force = force;
        c.damage = damage;
        c.bulletsPerClip = bulletsPerClip;
        c.ammo = ammo;
        c.reloadTime = reloadTime;
        c.flashTime = flashTime;
    }
};

}  // namespace game
