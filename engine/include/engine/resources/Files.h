#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Data folders and whole-file text helpers. Failures are logged and reported as false / empty,
/// never thrown.
class Files {
public:
    /// Where the player's data lives: $VANTREL_DATA, else $XDG_DATA_HOME/vantrel, else
    /// $HOME/.local/share/vantrel. Created when missing.
    static std::string PersistentDataPath();

    /// The application's read-only assets folder: $VANTREL_ASSETS, else the nearest "assets"
    /// folder above the current directory, else the nearest above the executable.
    static std::string DataPath();

    /// Joins with one '/'; an absolute or empty part wins as a path join would have it.
    static std::string Combine(std::string_view a, std::string_view b);

    /// True when anything (file or folder) is at the path.
    static bool Exists(const std::string& path);

    /// Reads the whole file (a leading UTF-8 byte-order mark is dropped). On failure logs, returns
    /// false and leaves `out` as it was.
    static bool ReadAllText(const std::string& path, std::string& out);

    /// Replaces the file's content as a whole: written beside it, flushed to disk, then renamed over
    /// it, so a crash leaves either the old or the new text. The folder must exist.
    static bool WriteAllText(const std::string& path, std::string_view text);

    /// Removes a file. False when nothing was there or it is a folder (the latter logged).
    static bool Delete(const std::string& path);

    /// Full paths of the visible files directly in the folder whose extension matches
    /// (case-insensitive, with or without the dot; empty = all), sorted by name.
    static std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension = {});
};

}  // namespace engine
