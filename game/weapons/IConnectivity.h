#pragma once

namespace game {

/// The connectivity probe as the weapons see it. The probe offers itself when it wakes; the first
/// live one is the instance.
class IConnectivity {
public:
    virtual ~IConnectivity() = default;
    /// The probe's request came back without error.
    virtual bool InternetAvailable() const = 0;

    static IConnectivity* instance();
    static void Offer(IConnectivity* probe);
};

}  // namespace game
