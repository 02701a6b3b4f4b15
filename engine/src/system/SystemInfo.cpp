/*
 * Gives each data folder one lasting random identifier, looked up in memory first, then in the
 * folder's file, and created only when neither holds a valid one.
 */
#include "engine/system/SystemInfo.h"

#include <sys/stat.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"
#include "engine/system/Crypto.h"

namespace engine {

namespace {
// Read once per data folder: tests run several folders in one process.
std::map<std::string, std::string>& Cache() {
    static std::map<std::string, std::string> cache;
    return cache;
}

// Accepts exactly what Crypto::Hex makes of 16 bytes; upper-case digits are refused.
bool IsIdentifier(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    std::string folder = Files::PersistentDataPath();
    auto& cache = Cache();
    if (auto it = cache.find(folder); it != cache.end()) return it->second;

    std::string path = Files::Combine(folder, "device-id");
    std::string stored;
    if (Files::Exists(path) && Files::ReadAllText(path, stored)) {
        // The file is written with a newline at its end, which must go before the length check.
        while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r' || stored.back() == ' '))
            stored.pop_back();
        if (IsIdentifier(stored)) return cache[folder] = stored;
        Log::Error("The stored device identifier is damaged; a new one is made (" + path + ")");
    }
    auto bytes = Crypto::RandomBytes(16);
    std::string id = Crypto::Hex(bytes.data(), bytes.size());
    // If writing fails, the identifier is still cached, so it stays the same until the cache is
    // cleared. On success the file is limited to reading and writing by its owner.
    if (Files::WriteAllText(path, id + "\n"))
        ::chmod(path.c_str(), 0600);
    else
        Log::Error("Could not store the device identifier in " + path);
    return cache[folder] = id;
}

// Clears memory only; the next call reads a stored identifier back from its file.
void SystemInfo::ResetCachedIdentifier() { Cache().clear(); }

}  // namespace engine
