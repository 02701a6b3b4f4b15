/*
 * Saves a level proxy as a JSON file and reads it back. Write wraps the level with a format name
 * and a version; Read limits the size and passes the text to Parse, which checks nesting, syntax,
 * format and version before it builds the level. A refusal is logged with its source and returns
 * no level, so AddToScene touches the scene only after a complete read.
 */
#include "game/devtools/SnapshotFile.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/JsonNesting.h"

namespace game {

namespace {
// 64 shifted left by 20 bits is 67108864 bytes, or 64 MiB.
constexpr std::size_t kMaxFileBytes = 64u << 20;

// Snapshots nest a handful of levels; a deeper file is refused before it is parsed, so a hostile
// file cannot exhaust the stack.
constexpr int kMaxDepth = 32;


void Refuse(const std::string& source, const std::string& why) {
    engine::Log::Error("Level snapshot '" + source + "' not read: " + why);
}
}  // namespace

bool SnapshotFile::Write(const LevelProxy& level, const std::string& path) {
    nlohmann::json j{{"format", kFormat}, {"version", kVersion}, {"level", level.ToJson()}};
    // Written beside the target and renamed at the end, so a failed write leaves an earlier
    // snapshot as it was.
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << j.dump(2);
        // Catches a failed open as well, because the stream keeps its error state. The enclosing
        // block closes the file before the rename.
        if (!out.flush()) {
            engine::Log::Error("Level snapshot '" + path + "' not written: cannot write " + temp);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // The message is taken before the clean-up, which reuses ec.
        engine::Log::Error("Level snapshot '" + path + "' not written: " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<LevelProxy> SnapshotFile::Read(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        Refuse(path, "cannot open it");
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        Refuse(path, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An empty file gets past this test, and Parse then refuses it as invalid JSON.
    if (!in) {
        Refuse(path, "cannot read it");
        return std::nullopt;
    }
    return Parse(text.str(), path);
}

std::optional<LevelProxy> SnapshotFile::Parse(const std::string& text, const std::string& source) {
    if (engine::JsonNesting(text) > kMaxDepth) {
        Refuse(source, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return std::nullopt;
    }
    // The false argument turns off parse exceptions; bad text comes back as a discarded value
    // instead.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Refuse(source, "not valid JSON");
        return std::nullopt;
    }
    if (!j.is_object() || j.value("format", std::string()) != kFormat) {
        Refuse(source, std::string("not a level snapshot (expected format \"") + kFormat + "\")");
        return std::nullopt;
    }
    // The type is tested before the number is read, because get would throw on a string.
    if (!j.contains("version") || !j["version"].is_number_integer() ||
        j["version"].get<long long>() != kVersion) {
        Refuse(source, "unsupported version (this build reads version " + std::to_string(kVersion) + ")");
        return std::nullopt;
    }
    if (!j.contains("level")) {
        Refuse(source, "no level in it");
        return std::nullopt;
    }
    // Filled locally, so a level that fails halfway is dropped here.
    LevelProxy level;
    std::string error;
    if (!level.FromJson(j["level"], error)) {
        Refuse(source, error);
        return std::nullopt;
    }
    return level;
}

bool SnapshotFile::AddToScene(const std::string& path) {
    auto level = Read(path);
    if (!level) return false;
    level->AddDataToScene();
    return true;
}

}  // namespace game
