#pragma once

namespace game {

/// The wave mode's manager as the weapons see it: whether the next enemy hit becomes the
/// bullet-camera special shot. The manager offers itself when it wakes; the first live one is the
/// instance.
class IHordeMode {
public:
    virtual ~IHordeMode() = default;
    virtual bool IsSpecialShot() const = 0;
    virtual void SetSpecialShot(bool value) = 0;

    static IHordeMode* instance();
    static void Offer(IHordeMode* manager);
};

}  // namespace game
