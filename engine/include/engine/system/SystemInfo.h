#pragma once
#include <string>

namespace engine {

/// Facts about the device.
class SystemInfo {
public:
    /// An identifier of this installation: 32 lower-case hex characters from the secure source,
    /// made on first use and kept in the persistent data folder ("device-id"), so it stays the same
    /// across runs until the data folder is cleared. It stands for the player's account with the
    /// game backend: it is never logged.
    static std::string deviceUniqueIdentifier();
    /// Forgets the identifier read so far (a test switching data folders reads the new one).
    static void ResetCachedIdentifier();
};

}  // namespace engine
