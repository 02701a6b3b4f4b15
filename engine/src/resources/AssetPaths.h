#pragma once
#include <string>
#include <string_view>

namespace engine {

/// A name that stays inside its asset folder: not empty, relative, no "." or ".." parts, no
/// backslashes or control characters. Names may have folders ("Levels/One").
bool IsSafeAssetName(std::string_view name);

/// <assets>/<folder>/<name><extension>.
std::string AssetPath(std::string_view folder, std::string_view name, std::string_view extension);

}  // namespace engine
