#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "game/player/LiveReadouts.h"
#include "game/player/ScreenReadout.h"

namespace game {

/// "Ammo : <clip> / <reserve>" in the bottom-right corner, right-aligned at its point. The weapon
/// in hand writes its rounds here whenever it shows them on the HUD.
class AmmoText : public ScreenReadout {
    VANTREL_TYPE(AmmoText, ScreenReadout)

    int ammoGui = 0;
    int ammoGui2 = 0;
    /// The point actually used; reset to the offsets each time the readout is enabled.
    float horizontalOffsetAmt = 0.78f;
    float verticalOffsetAmt = 0.1f;

    AmmoText() {
        horizontalOffset = 0.95f;
        rightAligned = true;
    }

    /// Writes the rounds into every enabled ammunition readout.
    static void ShowAll(int clip, int reserve);

    static void Describe(engine::TypeBuilder<AmmoText>& t);

private:
    void OnEnable() override;
    void OnDisable() override { LiveReadouts<AmmoText>::Leave(this); }
    void Update() override;

    int lastAmmo = -512;
    int lastAmmo2 = -512;
};

}  // namespace game
