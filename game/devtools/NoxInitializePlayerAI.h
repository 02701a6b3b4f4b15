#pragma once

namespace game {

/// The bot's start-up hook on the device; it does nothing.
class NoxInitializePlayerAI {
private:
    static void RunPlayerAI() {}
};

}  // namespace game
