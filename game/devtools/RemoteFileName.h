#pragma once
#include <string_view>

namespace game {

/// The file names the developer tools send to the log server's scripts, which write and delete
/// the file they are told. Only a plain name passes: a letter or digit first, then letters, digits,
/// '.', '_' or '-', no "..", at most 128 characters, ending in the given extension.
class RemoteFileName {
public:
    static bool IsAllowed(std::string_view name, std::string_view extension);
};

}  // namespace game
