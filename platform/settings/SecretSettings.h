#pragma once
#include <string>

namespace platform {

/// Keys and other secrets, kept out of the assets: the file "secrets.json" in the data folder, an
/// object of text values. A missing or broken file gives no values (one logged error when broken).
/// Values are never logged.
class SecretSettings {
public:
    static std::string Get(const std::string& key);
    /// Forgets what was read, so the next Get reads the file again.
    static void Reload();
};

}  // namespace platform
