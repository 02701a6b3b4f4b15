#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class FPSPlayer;

/// A health pack: heals a player below his maximum (past it, as any heal may) and disappears;
/// at full health it stays. Taken by touching it, with the use button or by shooting it.
class HealthPickup : public engine::MonoBehaviour {
    VANTREL_TYPE(HealthPickup, engine::MonoBehaviour)

    engine::Ref<FPSPlayer> player;
    engine::Ref<engine::Transform> myTransform;
    float healthToAdd = 25.0f;
    bool removeOnUse = true;
    engine::Ref<engine::AudioClip> pickupSound, fullSound;
    engine::Ref<engine::Sprite> healthPickupReticle;
    /// Seconds the full notice of the sniper scenes stays.
    int time = 0;
    engine::Ref<engine::GameObject> fullText;

    void PickUpItem();

    static void Describe(engine::TypeBuilder<HealthPickup>& t);

private:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
