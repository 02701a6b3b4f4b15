#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A gold coin: the player walking into it adds `GoldValue` to the gold balance once, and the coin
/// disappears when its sound is over.
class _GoldPickup : public engine::MonoBehaviour {
    VANTREL_TYPE(_GoldPickup, engine::MonoBehaviour)

    /// Preference key of the gold balance.
    static constexpr const char* kCurrencyKey = "Currency";

    engine::Ref<engine::AudioClip> GoldSound;
    int GoldValue = 1;

    /// Credited already; the coin waits only for its sound.
    bool taken() const { return credited; }

    static void Describe(engine::TypeBuilder<_GoldPickup>& t) {
        t.Field("GoldSound", &_GoldPickup::GoldSound).Field("GoldValue", &_GoldPickup::GoldValue);
    }

private:
    void OnTriggerEnter(engine::Collider* other) override;

    bool credited = false;
};

}  // namespace game
