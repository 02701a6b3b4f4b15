#pragma once

namespace game {

/// The live difficulty multiplier as the enemy health sees it. The difficulty service above the
/// player implements it and offers itself when it wakes; the first live one is the instance, and
/// there is none until one exists.
class IDifficultyService {
public:
    virtual ~IDifficultyService() = default;
    /// The current multiplier (1 at the middle step).
    virtual float GetDifficulty() = 0;
    /// The multiplier one step above the current one, in force before a one-step lowering.
    virtual float GetPreviousDifficulty() = 0;
    /// A death of the player (the death popups tell it); the service lowers its step when due.
    virtual void IncrementDeath() {}

    static IDifficultyService* instance();
    static void Offer(IDifficultyService* service);

    /// `value` × the current multiplier; `value` itself without a service.
    static float Scaled(float value);
    /// value = value / previous multiplier × current multiplier, after a one-step lowering. False,
    /// with `value` unchanged, without a service or without a previous step (a multiplier of 0
    /// or less), so the value never becomes infinite.
    static bool Rescale(float& value);
};

}  // namespace game
