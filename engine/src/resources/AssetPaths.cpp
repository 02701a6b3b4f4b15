/*
 * Checks asset names and builds their paths under the data folder; the check must come first,
 * since AssetPath makes none of its own.
 */
#include "resources/AssetPaths.h"

#include "engine/resources/Files.h"

namespace engine {

bool IsSafeAssetName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        // For "Levels/One" start goes 0, 7, 11, and 11 is past the size of 10, which ends the
        // loop.
        start = end + 1;
    }
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f) return false;
    return true;
}

// The extension must bring its own dot, as it is appended unchanged.
std::string AssetPath(std::string_view folder, std::string_view name, std::string_view extension) {
    std::string file(name);
    file += extension;
    return Files::Combine(Files::Combine(Files::DataPath(), folder), file);
}

}  // namespace engine
