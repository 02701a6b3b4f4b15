/*
 * Copies a body's stay time by value and its gun pickup as an asset reference, in both directions.
 */
#pragma once
#include "game/devtools/ProxyOf.h"
#include "game/weapons/RemoveBody.h"

namespace game {

/// A dead body's stay time and the gun pickup it drops.
class RemoveBodyProxy : public ProxyOf<RemoveBodyProxy, RemoveBody> {
public:
    static constexpr const char* kClassName = "RemoveBodyProxy";

    // Starts at 0, so capture or fill the proxy before pasting it, or the target's stay time
    // becomes 0.
    float bodyStayTime = 0.0f;
    AssetReference GunPickup;

    static auto Fields() {
        return std::make_tuple(std::pair{"bodyStayTime", &RemoveBodyProxy::bodyStayTime},
                               std::pair{"GunPickup", &RemoveBodyProxy::GunPickup});
    }
    void Capture(RemoveBody& c) {
        bodyStayTime = c.bodyStayTime;
        GunPickup = AssetReference(c.GunPickup.Alive());
    }
    void Paste(RemoveBody& c) const {
        c.bodyStayTime = bodyStayTime;
        GunPickup.PasteInto(c.GunPickup, "the gun pickup");
    }
};

}  // namespace game
