/*
 * Checks a file name against a narrow pattern, with the cheap length test first because the later
 * steps depend on it.
 */
#include "game/devtools/RemoteFileName.h"

#include <cctype>

namespace game {

bool RemoteFileName::IsAllowed(std::string_view name, std::string_view extension) {
    // Requires at least one character before the extension, so ".png" alone fails. This also keeps
    // the substr offset from wrapping and front() off an empty name.
    if (name.size() <= extension.size() || name.size() > 128) return false;
    if (name.substr(name.size() - extension.size()) != extension) return false;
    if (!std::isalnum(static_cast<unsigned char>(name.front()))) return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

}  // namespace game
