/*
 * Looks up text values in a JSON file that is read on the first request and then kept in memory
 * until Reload.
 */
#include "platform/settings/SecretSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/system/Application.h"

namespace platform {

namespace {
std::optional<nlohmann::json> cache;

const nlohmann::json& Values() {
    if (cache) return *cache;
    // Set before reading, so a missing or broken file counts as read: it is not opened again, and
    // the error not logged again, until Reload.
    cache = nlohmann::json::object();
    const std::string path = engine::Application::persistentDataPath() + "/secrets.json";
    std::ifstream in(path);
    if (!in) return *cache;
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Error("secrets.json in the data folder is not a JSON object; no keys are set");
        return *cache;
    }
    cache = std::move(parsed);
    return *cache;
}
}  // namespace

std::string SecretSettings::Get(const std::string& key) {
    const auto& values = Values();
    // The contains test must come first, as indexing a const object with an absent key is
    // undefined. A value that is not text, such as 5, gives an empty string.
    return values.contains(key) && values[key].is_string() ? values[key].get<std::string>() : std::string();
}

void SecretSettings::Reload() { cache.reset(); }

}  // namespace platform
