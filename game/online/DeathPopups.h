#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// What the two death popups share.
class DeathPopups {
public:
    /// Counts a death: the preference "Deaths" one up (saved), the difficulty service told, the
    /// level's death counter raised. Returns the new count.
    static int CountDeath();
    /// The device is online (as far as the live probe knows).
    static bool Online();
    /// The continue can be offered: a rewarded ad is ready. The ads SDK alone knows whether it can
    /// show one; the probe answers late or never (an offline run has its stand-in's ads).
    static bool ContinueOffered();
    /// The no-internet notice explains a continue that is missing because the device is offline.
    static bool OfflineNotice();
    static void Show(engine::GameObject* object, bool on);
};

}  // namespace game
