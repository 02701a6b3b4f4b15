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
    /// The continue can be offered: online and a rewarded ad ready.
    static bool ContinueOffered();
    static void Show(engine::GameObject* object, bool on);
};

}  // namespace game
