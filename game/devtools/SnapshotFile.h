#pragma once
#include <optional>
#include <string>

#include "game/devtools/LevelProxy.h"

namespace game {

/// Level snapshots on disk as JSON ({"format": "vantrel-level-snapshot", "version": 1, "level": …}).
/// A file is outside input: anything that does not read as a whole snapshot is refused with one
/// logged error naming the file and the problem, and nothing of it is used.
class SnapshotFile {
public:
    static constexpr const char* kFormat = "vantrel-level-snapshot";
    static constexpr int kVersion = 1;

    /// Written whole to a temporary file beside `path`, then moved over it; false (logged) on failure.
    static bool Write(const LevelProxy& level, const std::string& path);
    static std::optional<LevelProxy> Read(const std::string& path);
    static std::optional<LevelProxy> Parse(const std::string& text, const std::string& source);
    /// Reads the file and places its snapshot into the loaded scene; a broken file places nothing.
    static bool AddToScene(const std::string& path);
};

}  // namespace game
