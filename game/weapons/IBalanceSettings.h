#pragma once

namespace game {

/// The downloaded balance settings as the weapons and enemies see them: percentages for the open
/// level (10 means 10 % more). The settings of the flow layer implement it and offer themselves;
/// the first live one is the instance, and there is none until one exists.
class IBalanceSettings {
public:
    virtual ~IBalanceSettings() = default;
    /// The extra share of a dropped gun's ammunition.
    virtual float GetAmmoDrops() const = 0;
    /// The extra share of clips an ammunition refill gives.
    virtual float GetNumberOfClips() const = 0;

    static IBalanceSettings* instance();
    static void Offer(IBalanceSettings* settings);

    /// `amount` + truncate(`percent` × `amount` / 100). The percentage is outside data: the share
    /// and the sum saturate at the int range instead of overflowing, and a NaN adds nothing.
    static int WithShare(int amount, float percent);
};

}  // namespace game
