#pragma once
#include <string>

namespace engine {

class Prefab;

/// Templates by name from assets/prefabs/<Name>.json, read once per engine and kept until it ends.
class Prefabs {
public:
    /// The cached template, read on first use. nullptr with a logged error when the file is
    /// missing or broken (tried again on the next call).
    static Prefab* Load(const std::string& name);
    /// Whether the template is in the cache already.
    static bool IsLoaded(const std::string& name);
};

}  // namespace engine
