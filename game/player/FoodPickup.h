#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class FPSPlayer;

/// Food and drink the player takes with the use button: it lowers his hunger (or thirst) and
/// restores a little health, up to his maximum. Nothing happens while he is not hungry (thirsty).
class FoodPickup : public engine::MonoBehaviour {
    VANTREL_TYPE(FoodPickup, engine::MonoBehaviour)

    /// Results of the last use.
    bool removeHunger = false, restoreHealth = false;
    bool removeOnUse = true;
    engine::Ref<engine::AudioClip> pickupSound, fullSound;
    int hungerToRemove = 15;
    int healthToRestore = 5;
    engine::Ref<FPSPlayer> player;
    engine::Ref<engine::Transform> myTransform;

    void PickUpItem();

    static void Describe(engine::TypeBuilder<FoodPickup>& t);

protected:
    /// The need this item answers: hunger here, thirst for drinks.
    virtual bool NeedOn(const FPSPlayer& p) const;
    virtual float Need(const FPSPlayer& p) const;
    virtual void Relieve(FPSPlayer& p, float amount);
    virtual int Amount() const { return hungerToRemove; }

private:
    void Start() override;
};

class DrinkPickup : public FoodPickup {
    VANTREL_TYPE(DrinkPickup, FoodPickup)

    int thirstToRemove = 15;

    static void Describe(engine::TypeBuilder<DrinkPickup>& t) {
        t.Field("thirstToRemove", &DrinkPickup::thirstToRemove);
    }

protected:
    bool NeedOn(const FPSPlayer& p) const override;
    float Need(const FPSPlayer& p) const override;
    void Relieve(FPSPlayer& p, float amount) override;
    int Amount() const override { return thirstToRemove; }
};

}  // namespace game
